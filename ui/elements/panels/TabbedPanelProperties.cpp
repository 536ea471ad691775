#include "ui/elements/panels/TabbedPanelProperties.h"

#include <cmath>

#include "ui/core/widget/UIWidgetSelectionInterface.h"
#include "ui/elements/panels/PageMembers.h"

namespace Wexel {
namespace {

using PropertyID::kSelection;

Variant stacked(const Variant& = {}) { return "stack"; }

Variant pullSelection(UIWidget& widget) {
  return requireInterface<UIWidgetSelectionInterface>(widget).getSelection();
}

const MemberTable& members() {
  static const MemberTable table = {
      {readWrite("alignChildren", PropertyID::kAlignChildren, "array;;;fill"), fillBothWays(),
       fillBothWays},
      {method("find", MethodID::kFind, "Object,text:string")},
      {readWrite("orientation", PropertyID::kOrientation, "string"), stacked(), stacked},
      {.info = readWrite("selection", kSelection, "Object"),
       .initial = nullptr,
       .pull = pullSelection},
  };
  return table;
}

// An enabled page of this panel, or the index of any page. Null for everything else, NaN too,
// though it reads as the integer 0.
ElementBase* resolvePage(ElementBase& panel, const Variant& value) {
  if (!value.isLiveObject() && !value.isScriptObject()) {
    if (std::isnan(value.getDouble())) return nullptr;
    const int32_t index = value.getInteger();
    return index >= 0 && index < panel.getChildCount() ? &panel.getChild(index) : nullptr;
  }
  ElementBase* page = toElement(value);
  const bool isPage =
      page && panel.indexOfChild(*page) >= 0 && panel.canAddChildType(page->getTypeWord());
  return isPage && page->getProperty(PropertyID::kEnabled).getBool() ? page : nullptr;
}

}  // namespace

TabbedPanelProperties::TabbedPanelProperties() : UIElementProperties(members()) {}

void TabbedPanelProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  if (id != kSelection || value.isNull()) return UIElementProperties::write(element, id, value);
  ElementBase* page = resolvePage(element, value);
  if (!page) throw RuntimeError(kBadArgument, value);
  store(element, id, page);
}

bool TabbedPanelProperties::pushValue(ElementBase& element, int32_t id, const Variant& value) {
  if (id != kSelection) return UIElementProperties::pushValue(element, id, value);
  auto* pages = element.getWidgetInterface<UIWidgetSelectionInterface>();
  if (!pages) return false;
  if (!pages->setSelection(toElement(value))) element.refreshProperty(id);
  return true;
}

// find(text)
Variant TabbedPanelProperties::invoke(ElementBase& element, int32_t, const Array& args) {
  const String wanted = firstArgument(args).getString();
  for (const Ref<ElementBase>& page : element.getChildren()) {
    const Variant text = page->getProperty(PropertyID::kText);
    if (text.isDefined() && text.getString() == wanted) return page;
  }
  return nullptr;
}

}  // namespace Wexel
