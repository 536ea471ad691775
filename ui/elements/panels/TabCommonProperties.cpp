#include "ui/elements/panels/TabCommonProperties.h"

#include "ui/core/widget/UIWidgetTabInterface.h"
#include "ui/elements/panels/PageMembers.h"
#include "ui/elements/panels/PanelElement.h"

namespace Wexel {
namespace {

Variant pullActive(UIWidget& widget) {
  requireInterface<UIWidgetTabInterface>(widget);
  return widget.hasFocus();
}

const MemberTable& members() {
  static const MemberTable table = {
      {readWrite("active", PropertyID::kActive, "boolean;;;false"), false, asBoolean, pullActive,
       pushWith<&UIWidget::setFocus>},
      {readWrite("alignment", PropertyID::kAlignment, "string;;;center"), fillBothWays(),
       fillBothWays},
      {method("close", MethodID::kClose, "undefined,return:any")},
      {method("show", MethodID::kShow, "any")},
  };
  return table;
}

void show(PanelElement& tab) {
  tab.layoutForShow();
  ignoreCode(tab.fireEvent("onShow"), kEventHappened);
  require(tab.getWidget()).show(true);
  tab.refreshProperty(PropertyID::kVisible);
}

}  // namespace

TabCommonProperties::TabCommonProperties() : UIElementProperties(members()) {}

bool TabCommonProperties::pushValue(ElementBase& element, int32_t id, const Variant& value) {
  return element.getWidgetInterface<UIWidgetTabInterface>() &&
         UIElementProperties::pushValue(element, id, value);
}

Variant TabCommonProperties::invoke(ElementBase& element, int32_t id, const Array&) {
  if (id == MethodID::kShow) {
    show(static_cast<PanelElement&>(element));
    return 0;
  }
  requireInterface<UIWidgetTabInterface>(require(element.getWidget())).close();
  return {};
}

}  // namespace Wexel
