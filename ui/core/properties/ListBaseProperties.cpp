#include "ui/core/properties/ListBaseProperties.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "ui/core/Factory.h"
#include "ui/core/Scaling.h"
#include "ui/core/Values.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/properties/MemberAccess.h"
#include "ui/core/widget/UIWidgetListInterface.h"

namespace Wexel {
namespace {

Variant pullItemSize(UIWidget& widget) {
  auto* list = widget.getInterface<UIWidgetListInterface>();
  return list ? makeRef<Dimension>(unscaleSize(list->getItemSize())) : Variant();
}

void pushItemSize(UIWidget& widget, const Variant& size) {
  if (auto* list = widget.getInterface<UIWidgetListInterface>()) {
    list->setItemSize(scaleSize(Dimension::sizeOf(size)));
  }
}

const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("itemSize", PropertyID::kItemSize, "Dimension"),
       .pull = pullItemSize,
       .push = pushItemSize},
      {.info = readWrite("selection", PropertyID::kSelection, "ListItem"), .initial = nullptr},
  };
  return table;
}

Size computeItemSize(ElementBase& list) {
  if (!list.hasChildren() || !list.getWidget()) {
    return unscaleSize(Factory::require().getFrameworkInfo().getItemSize(list));
  }
  Size largest;
  for (const Ref<ElementBase>& item : list.getChildren()) {
    const Size size = item->getPreferredSize();
    largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
  }
  return largest;
}

// Keeps the items in agreement with a selection that has no widget to go through.
void markSelected(ElementBase& parent, const std::unordered_set<ElementBase*>& selected) {
  for (const Ref<ElementBase>& item : parent.getChildren()) {
    item->setStoredValue(PropertyID::kSelected, selected.contains(item.get()));
    markSelected(*item, selected);
  }
}

}  // namespace

ListBaseProperties::ListBaseProperties() : UIElementProperties(members()) {}

std::vector<ElementBase*> ListBaseProperties::itemsOf(const Variant& selection) {
  std::vector<ElementBase*> items;
  for (const Variant& entry : arrayFromVariant(selection).value_or(Array{selection})) {
    if (ElementBase* item = toElement(entry); item && item->isAlive()) items.push_back(item);
  }
  return items;
}

ElementBase* ListBaseProperties::listOf(ElementBase& item) {
  if (!item.hasTag(ElementTag::kListItem)) return nullptr;
  ElementBase* parent = item.getValidParent();
  return parent && parent->hasTag(ElementTag::kListItem) ? listOf(*parent) : parent;
}

Variant ListBaseProperties::read(ElementBase& element, int32_t id) {
  Variant value = UIElementProperties::read(element, id);
  if (id != PropertyID::kItemSize) return value;
  if (!value.isDefined()) value = makeRef<Dimension>(computeItemSize(element));
  return bindToProperty(value, element, id);
}

void ListBaseProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  if (id == PropertyID::kItemSize) {
    return store(element, id, makeReplacement<Dimension>(value, element.getStoredValue(id)));
  }
  const Variant selection = resolveSelection(element, value);
  if (!selection.isDefined()) return;
  if (!element.getWidget()) {
    const std::vector<ElementBase*> items = itemsOf(selection);
    markSelected(element, {items.begin(), items.end()});
  }
  store(element, id, selection);
}

Variant ListBaseProperties::resolveSelection(ElementBase& list, const Variant& value) {
  if (value.isNull()) return value;
  const std::optional<Array> entries = arrayFromVariant(value);
  if (!entries) return resolveSelectionItem(list, value);

  Array items;
  for (const Variant& entry : *entries) {
    if (Variant item = resolveSelectionItem(list, entry); item.isDefined()) items.push(item);
  }
  return items;
}

// A disabled item can be selected by its index, but not by itself. NaN is no index, though it
// reads as the integer 0.
Variant ListBaseProperties::resolveSelectionItem(ElementBase& list, const Variant& value) {
  if (!value.isLiveObject() && !value.isScriptObject()) {
    if (std::isnan(value.getDouble())) return {};
    const int32_t index = value.getInteger();
    return index >= 0 && index < list.getChildCount() ? &list.getChild(index) : Variant();
  }
  ElementBase* item = toElement(value);
  if (!item || listOf(*item) != &list) throw RuntimeError(kBadSelection, value.getString());
  return item->getProperty(PropertyID::kEnabled).getBool() ? value : Variant();
}

void ListBaseProperties::pullValue(ElementBase& element, int32_t id, Variant& result) {
  if (id != PropertyID::kSelection) return UIElementProperties::pullValue(element, id, result);
  if (Variant selection = pullSelection(element); selection.isDefined()) result = selection;
}

Variant ListBaseProperties::pullSelection(ElementBase& list) {
  auto* widget = list.getWidgetInterface<UIWidgetListInterface>();
  if (!widget) return {};
  for (const Ref<ElementBase>& item : list.getChildren()) {
    item->refreshProperty(PropertyID::kSelected);
  }

  const auto [selected, isMultiple] = widget->getSelection();
  if (selected.empty()) return nullptr;
  if (!isMultiple) return selected.front();
  Array items;
  for (ElementBase* item : selected) items.push(item);
  return items;
}

bool ListBaseProperties::pushValue(ElementBase& element, int32_t id, const Variant& value) {
  auto* widget = element.getWidgetInterface<UIWidgetListInterface>();
  if (!widget) return false;
  if (id != PropertyID::kSelection) return UIElementProperties::pushValue(element, id, value);

  // The widget has the last word: one that allows several items adds to what it has selected.
  const bool changed = widget->setSelection(itemsOf(value));
  element.setPropertyApplied(id, true);
  element.refreshProperty(id);
  if (UIWidget* list = element.getWidget(); list && changed) list->notify("onChange");
  return true;
}

}  // namespace Wexel
