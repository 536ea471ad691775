#include "ui/mac/controls/buttons/MacOS_RadioButtonWidget.h"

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

// A scripted click turns the button on, as the user's would, and then clicks it.
void MacOS_RadioButtonWidget::notify(const String& callback, const Array& args) {
  if (callback == "onClick") setBoolValue(true);
  MacOS_HIViewWidget::notify(callback, args);
}

// Also a click on the button that is on already, which then turns off any other of its group.
OSStatus MacOS_RadioButtonWidget::handleHit(CarbonUIEvent&, ControlPartCode) {
  ignoreCode(getElement().put(PropertyID::kValue, getBoolValue(), nullptr),
             "the click has happened; the value property takes any truth value");
  ignoreCode(callHandler("onClick"), kEventHappened);
  return noErr;
}

}  // namespace Wexel
