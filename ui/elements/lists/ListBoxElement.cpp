/*
 * Builds a list box whose column count is settled once, from its creation properties. ListElement
 * calls prepareForItems before it adds the items from those properties, so the count, the title
 * and width arrays and the sub items of existing items are ready by then. takeArguments supplies a
 * single column where no properties settled it. Both arrays live in one stored ListBoxColumns
 * value, which the setters fill and the getters read back.
 */
#include "ui/elements/lists/ListBoxElement.h"

#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ControlProperties.h"
#include "ui/core/properties/DisplayProperties.h"
#include "ui/core/properties/GeometryProperties.h"
#include "ui/core/properties/ListBaseProperties.h"
#include "ui/core/properties/ListBoxProperties.h"
#include "ui/core/properties/ListNodeProperties.h"
#include "ui/elements/ElementClasses.h"
#include "ui/elements/lists/ListItemElement.h"

namespace Wexel {

using namespace CreationFlag;

namespace {

// Every item pays for every column.
constexpr double kMostColumns = 4096;

// Entries beyond the last column are left out.
void fill(KtCore::LiveArray& columns, const Array& values) {
  // The shorter array decides: five titles for three columns write entries 0 to 2, and one title
  // for three columns leaves entries 1 and 2 untouched.
  for (int32_t index = 0; index < std::min(columns.length(), values.length()); ++index) {
    ignoreCode(columns.putByIndex(index, values[index], nullptr),
               "an entry that cannot be taken is left out");
  }
}

}  // namespace

// Creation arguments are the items at index 0 and the properties at index 1, hence the
// propertiesIndex.
constexpr ElementClass kListBoxElement = {
    .name = "ListBox",
    .typeWords = {{"listbox"}},
    .creationFlags = kControl | kList | kGraphics | kBackground | kTakesFocus,
    .tag = ElementTag::kListBox,
    .defaultEvent = "onChange",
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ControlProperties>, shared<ListBaseProperties>,
                   shared<ListBoxProperties>, shared<ListNodeProperties>},
    .propertiesIndex = 1,
    .givenFlagSwitches = {ListFlagFamily(),
                          {{"multiselect", ListFlag::kMultiselect},
                           {"showHeaders", ListFlag::kShowHeaders}}},
    .make = make<ListBoxElement>,
};

void ListBoxElement::takeArguments(const Array& args) {
  ListElement::takeArguments(args);
  // Runs after the base class, which may already have settled the columns; creating them again
  // would discard the titles and widths just filled in.
  if (!hasFinalColumns_) createColumns();
}

void ListBoxElement::prepareForItems() {
  // Empty properties leave the flag unset, so a later call that has properties can still settle
  // the columns. After that, further calls change nothing.
  if (hasFinalColumns_ || getCreationProperties().empty()) return;
  hasFinalColumns_ = true;
  // Must come before createColumns, which sizes both arrays from columnCount_.
  readColumnCount();

  createColumns();
  if (const auto titles = getCreationProperty("columnTitles").getArray()) {
    // The flag records that titles were given, even when setColumnTitles drops them for want of
    // headers.
    addGivenFlags(ListFlag::kColumnTitles);
    setColumnTitles(*titles);
  }
  if (const auto widths = getCreationProperty("columnWidths").getArray()) {
    addGivenFlags(ListFlag::kColumnWidths);
    setColumnWidths(*widths);
  }

  // Resource text adds its items before the creation properties are applied.
  for (const Ref<ElementBase>& child : getChildren()) {
    // Items made while the count was still 1 got no sub items. With three columns, each plain item
    // now gets two; those that already have them gain none.
    if (auto* item = dynamic_cast<ListItemElement*>(child.get())) item->createSubItems();
  }
}

void ListBoxElement::readColumnCount() {
  const Variant count = getCreationProperty("numberOfColumns");
  // Written as a negated range test so that NaN is refused too. A count of 1, 0 or 5000 leaves the
  // single default column and no flag.
  if (!count.isNumber() || !(count.getDouble() > 1 && count.getDouble() <= kMostColumns)) return;
  addGivenFlags(ListFlag::kNumberOfColumns);
  columnCount_ = count.getInteger();
}

void ListBoxElement::createColumns() {
  // Replaces any earlier pair of arrays, without carrying their entries over.
  setStoredValue(PropertyID::kColumns, makeRef<ListBoxColumns>(*this, columnCount_));
}

// Titles show only above columns that have headers.
void ListBoxElement::setColumnTitles(const Array& titles) {
  const Ref columns = getColumns();
  if (columns && hasGivenFlag(ListFlag::kShowHeaders)) fill(columns->getTitles(), titles);
}

void ListBoxElement::setColumnWidths(const Array& widths) {
  if (const Ref columns = getColumns()) fill(columns->getPreferredWidths(), widths);
}

Ref<ListBoxColumns> ListBoxElement::getColumns() {
  return getStoredValue(PropertyID::kColumns).as<ListBoxColumns>();
}

String ListBoxElement::getColumnTitle(int32_t column) {
  Variant title;
  // A failed read leaves the variant undefined, which becomes an empty string.
  if (const Ref columns = getColumns())
    ignoreCode(columns->getTitles().getByIndex(column, title, nullptr),
               "a title that cannot be read is none");
  return title.isDefined() ? title.getString() : String();
}

std::optional<int32_t> ListBoxElement::getColumnWidth(int32_t column) {
  Variant width;
  if (const Ref columns = getColumns())
    ignoreCode(columns->getPreferredWidths().getByIndex(column, width, nullptr),
               "a width that cannot be read is none");
  // An entry that is not a number gives no width, which callers can tell from a width of 0.
  return width.isNumber() ? std::optional(width.getInteger()) : std::nullopt;
}

}  // namespace Wexel
