#include "ui/core/properties/SubItemProperties.h"

#include "ui/core/Values.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/properties/WidgetAccess.h"
#include "ui/core/widget/UIWidgetListItem.h"

namespace Wexel {
namespace {

const MemberTable& members() {
  static const MemberTable table = {
      {.info = readOnly("parent", PropertyID::kParent, "object")},
      {.info = method("toString", MethodID::kToString, "string")},
  };
  return table;
}

bool refreshRow(ElementBase& subItem) {
  const ElementBase* item = subItem.getValidParent();
  auto* row = widgetAs<UIWidgetListItem>(item ? item->getWidget() : nullptr);
  if (row) row->refresh();
  return row != nullptr;
}

}  // namespace

SubItemProperties::SubItemProperties() : UIElementProperties(members()) {}

Variant SubItemProperties::invoke(ElementBase& element, int32_t, const Array&) {
  const Variant text = element.getProperty(PropertyID::kText);
  return textOrEmpty(text).empty() ? element.getProperty(PropertyID::kImage) : text;
}

bool SubItemTextProperties::pushValue(ElementBase& element, int32_t id, const Variant&) {
  return id == PropertyID::kText && refreshRow(element);
}

bool SubItemImageProperties::pushValue(ElementBase& element, int32_t id, const Variant&) {
  return id == PropertyID::kImage && refreshRow(element);
}

}  // namespace Wexel
