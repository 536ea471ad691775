#include "ui/core/properties/ListItemProperties.h"

#include <algorithm>

#include "ui/core/element/ElementBase.h"
#include "ui/core/properties/ElementRoles.h"
#include "ui/core/properties/ListBaseProperties.h"
#include "ui/core/properties/MemberAccess.h"
#include "ui/core/properties/WidgetAccess.h"
#include "ui/core/widget/UIWidgetListInterface.h"
#include "ui/core/widget/UIWidgetListItem.h"

namespace Wexel {
namespace {

const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("checked", PropertyID::kChecked, "boolean"),
       .convert = asBoolean,
       .pull = pullWith<&UIWidgetListItem::isChecked>,
       .push = pushWith<&UIWidgetListItem::setChecked>},
      {.info = readWrite("expanded", PropertyID::kExpanded, "boolean;;;false"),
       .initial = false,
       .convert = asBoolean,
       .pull = pullWith<&UIWidgetListItem::isExpanded>,
       .push = pushWith<&UIWidgetListItem::setExpanded>},
      {.info = readOnly("index", PropertyID::kIndex, "number")},
      {.info = readWrite("selected", PropertyID::kSelected, "boolean"),
       .initial = false,
       .convert = asBoolean,
       .pull = pullWith<&UIWidgetListItem::isSelected>},
      {.info = method("toString", MethodID::kToString, "string")},
      {.info = method("valueOf", MethodID::kValueOf, "number")},
      {.info = readOnly("subItems", PropertyID::kSubItems, "Array")},
  };
  return table;
}

Variant indexOf(const ElementBase& item) {
  const ElementBase* parent = item.getValidParent();
  const int32_t index = parent ? parent->indexOfChild(item) : -1;
  return index < 0 ? Variant() : index;
}

std::vector<ElementBase*> selectionOf(ElementBase& list) {
  return ListBaseProperties::itemsOf(list.getProperty(PropertyID::kSelection));
}

bool isSelectedIn(ElementBase& list, ElementBase& item) {
  return std::ranges::count(selectionOf(list), &item) > 0;
}

// A list that allows several items adds what it is given, so it is emptied first.
void selectAlone(ElementBase& list, ElementBase& item) {
  if (item.getTypeWord() == "separator" || !item.getProperty(PropertyID::kEnabled).getBool()) {
    return;
  }
  auto* widget = list.getWidgetInterface<UIWidgetListInterface>();
  if (widget && widget->getSelection().isMultiple) widget->setSelection({});
  writeMember(list, PropertyID::kSelection, &item);
}

// Emptying the widget tells nothing; the write that follows tells of the whole change.
void deselect(ElementBase& list, ElementBase& item) {
  Array others;
  for (ElementBase* selected : selectionOf(list)) {
    if (selected != &item) others.push(selected);
  }
  if (others.empty()) return writeMember(list, PropertyID::kSelection, nullptr);
  if (auto* widget = list.getWidgetInterface<UIWidgetListInterface>()) widget->setSelection({});
  writeMember(list, PropertyID::kSelection, others);
}

void setItemSelected(ElementBase& list, ElementBase& item, bool select) {
  if (select != isSelectedIn(list, item)) select ? selectAlone(list, item) : deselect(list, item);
  item.setStoredValue(PropertyID::kSelected, isSelectedIn(list, item));
}

}  // namespace

ListItemProperties::ListItemProperties() : UIElementProperties(members()) {}

Variant ListItemProperties::read(ElementBase& element, int32_t id) {
  switch (id) {
    case PropertyID::kIndex: return indexOf(element);
    case PropertyID::kSubItems: return require(dynamic_cast<ListItemRole*>(&element)).getSubItems();
    default: return UIElementProperties::read(element, id);
  }
}

void ListItemProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  const Ref list = id == PropertyID::kSelected ? ListBaseProperties::listOf(element) : nullptr;

  // A list's widget cannot select an item whose own widget is still to come.
  if (!list || (list->getWidget() && !element.getWidget())) {
    return UIElementProperties::write(element, id, value);
  }
  setItemSelected(*list, element, value.getBool());
}

bool ListItemProperties::pushValue(ElementBase& element, int32_t id, const Variant& value) {
  if (id != PropertyID::kSelected) return UIElementProperties::pushValue(element, id, value);
  const Ref list = ListBaseProperties::listOf(element);
  if (!list || !element.getWidget()) return false;

  // A selection that is pending itself will reach the widget as a whole.
  if (list->isPropertyApplied(PropertyID::kSelection)) {
    setItemSelected(*list, element, value.getBool());
  }
  return true;
}

Variant ListItemProperties::invoke(ElementBase& element, int32_t id, const Array&) {
  return element.getProperty(id == MethodID::kToString ? PropertyID::kText : PropertyID::kIndex);
}

}  // namespace Wexel
