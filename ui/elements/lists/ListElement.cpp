/*
 * Adds the initial items of a list and measures the list from its rows. Items arrive either as the
 * first argument or as the `items` creation property, and both go through the script method `add`,
 * with the type word chosen by the subclass. Measuring also passes the scaled item size to the
 * widget.
 */
#include "ui/elements/lists/ListElement.h"

#include "ui/core/Scaling.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/widget/UIWidgetListInterface.h"
#include "ui/elements/ElementClasses.h"

namespace Wexel {

bool ListElement::canAddChildType(const String& typeWord) const {
  return isTypeRegistered(typeWord, getClassName());
}

void ListElement::takeArguments(const Array& args) {
  StandardElement::takeArguments(args);
  if (const auto entries = args[0].getArray()) addItems(*entries);
}

void ListElement::applyCreationProperties() {
  StandardElement::applyCreationProperties();
  // Lets the subclass settle what items depend on, such as a column count, before any are added
  // below.
  prepareForItems();

  const auto entries = getCreationProperty("items").getArray();
  // The flag keeps a repeated call from adding the same items twice.
  if (!entries || hasGivenFlag(ListFlag::kItems)) return;
  addGivenFlags(ListFlag::kItems);
  addItems(*entries);
}

// An entry that cannot be added is left out.
void ListElement::addItems(const Array& entries) {
  for (const Variant& entry : entries)
    ignoreCode(callMethod(MethodID::kAdd, {getTypeForEntry(entry), entry}),
               "the entry is left out");
}

Size ListElement::getPreferredSize() {
  return frameRows(getItemSize(), std::max(getChildCount(), 1));
}

Size ListElement::getItemSize() {
  const Variant value = getProperty(PropertyID::kItemSize);
  const auto* size = value.as<Dimension>();
  return size ? Size{size->width(), size->height()} : Size();
}

Size ListElement::frameRows(Size itemSize, int32_t rows) {
  if (auto* list = getWidgetInterface<UIWidgetListInterface>())
    list->setItemSize(scaleSize(itemSize));

  // The rows are multiplied before scaling, in double and saturated, so a huge list cannot
  // overflow. Items of 120 by 20 in 5 rows give 120 by 100.
  const Size content =
      scaleSize({itemSize.width, saturate(static_cast<double>(itemSize.height) * rows)});
  UIWidget* widget = getWidget();
  // Without a widget, the element's own frame calculation stands in.
  return unscaleSize(widget ? widget->getFrameSize(content) : getFrameSize(content));
}

}  // namespace Wexel
