#include "ui/mac/controls/buttons/MacOS_RadioButtonWidget.h"

#include <algorithm>

#include "platform/carbon/StandardControls.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {

MacOS_RadioButtonWidget::MacOS_RadioButtonWidget(ElementBase& element)
    : MacOS_HIViewWidget(element) {
  ControlRef control = nullptr;
  checkOSStatus(CreateRadioButtonControl(nullptr, &control));
  attachControl(control, true);
  installActionProc();
  createGState(*this).applyDefaultFont();
}

ElementList MacOS_RadioButtonWidget::getOthersOfGroup() {
  ElementList group = getElement().getRadioGroup();
  std::erase(group, &getElement());
  std::ranges::reverse(group);
  return group;
}

void MacOS_RadioButtonWidget::notify(const String& callback, const Array& args) {
  if (callback == "onClick") {
    setBoolValue(true);
    for (const Ref<ElementBase>& other : getOthersOfGroup()) {
      if (UIWidget* widget = other->getWidget()) widget->setBoolValue(false);
    }
  }
  MacOS_HIViewWidget::notify(callback, args);
}

OSStatus MacOS_RadioButtonWidget::handleHit(CarbonUIEvent&, ControlPartCode) {
  if (propertyChanged(PropertyID::kValue)) {
    for (const Ref<ElementBase>& other : getOthersOfGroup()) {
      other->put(PropertyID::kValue, false, nullptr);
    }
  }
  callHandler("onClick");
  return noErr;
}

}  // namespace Wexel
