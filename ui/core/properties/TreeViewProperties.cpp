#include "ui/core/properties/TreeViewProperties.h"

#include "ui/core/element/ElementBase.h"

namespace Wexel {
namespace {

// A node comes before the items below it.
void collectSelectedItems(ElementBase& parent, Array& selected) {
  for (const Ref<ElementBase>& item : parent.getChildren()) {
    if (item->getWidget()) {
      item->refreshProperty(PropertyID::kSelected);
      if (item->getStoredValue(PropertyID::kSelected).getBool()) selected.push(item);
    }
    collectSelectedItems(*item, selected);
  }
}

}  // namespace

Variant TreeViewProperties::resolveSelectionItem(ElementBase& tree, const Variant& value) {
  if (!value.isLiveObject() && !value.isScriptObject()) return {};
  return ListBaseProperties::resolveSelectionItem(tree, value);
}

Variant TreeViewProperties::pullSelection(ElementBase& tree) {
  if (!tree.getWidget()) return {};
  Array selected;
  collectSelectedItems(tree, selected);
  if (selected.empty()) return nullptr;
  return selected.length() == 1 ? selected[0] : Variant(selected);
}

}  // namespace Wexel
