#include "ui/mac/controls/buttons/MacOS_CheckboxWidget.h"

#include "platform/carbon/StandardControls.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {

MacOS_CheckboxWidget::MacOS_CheckboxWidget(ElementBase& element) : MacOS_HIViewWidget(element) {
  ControlRef control = nullptr;
  checkOSStatus(CreateCheckBoxControl(nullptr, &control));
  attachControl(control, true);
  installActionProc();
  createGState(*this).applyDefaultFont();
}

void MacOS_CheckboxWidget::notify(const String& callback, const Array& args) {
  if (callback == "onClick") setBoolValue(!getBoolValue());
  MacOS_HIViewWidget::notify(callback, args);
}

OSStatus MacOS_CheckboxWidget::handleHit(CarbonUIEvent&, ControlPartCode) {
  propertyChanged(PropertyID::kValue);
  ignoreCode(callHandler("onClick"), kEventHappened);
  return noErr;
}

}  // namespace Wexel
