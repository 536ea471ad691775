#include "ui/core/properties/DisplayProperties.h"

#include "ui/core/element/ElementBase.h"
#include "ui/core/properties/MemberAccess.h"
#include "ui/core/properties/WidgetAccess.h"

namespace Wexel {
namespace {

const MemberTable& members() {
  static const MemberTable table = {
      {.info = readOnly("graphics", PropertyID::kGraphics, "object")},
      {.info = readWrite("visible", PropertyID::kVisible, "boolean;;;true"),
       .initial = true,
       .convert = asBoolean,
       .pull = pullWith<&UIWidget::isVisible>},
      {.info = method("show", MethodID::kShow, "any")},
      {.info = method("hide", MethodID::kHide, "undefined")},
  };
  return table;
}

}  // namespace

DisplayProperties::DisplayProperties() : UIElementProperties(members()) {}

bool DisplayProperties::pushValue(ElementBase& element, int32_t id, const Variant& value) {
  if (!element.getWidget()) return false;
  if (id != PropertyID::kVisible || !value.isDefined()) return true;

  // Showing a window pushes everything that is pending, which must not include this value.
  element.setPropertyApplied(id, true);
  try {
    callMember(element, value.getBool() ? MethodID::kShow : MethodID::kHide);
  } catch (const RuntimeError&) {
    element.refreshProperty(id);  // or writing the same again would count as no change
    throw;
  }
  return true;
}

Variant DisplayProperties::invoke(ElementBase& element, int32_t id, const Array&) {
  const bool visible = id == MethodID::kShow;
  if (UIWidget* widget = element.getWidget()) {
    widget->show(visible);
    element.setStoredValue(PropertyID::kVisible, visible);
  } else {
    store(element, PropertyID::kVisible, visible);
  }
  return visible ? Variant(0) : Variant();
}

}  // namespace Wexel
