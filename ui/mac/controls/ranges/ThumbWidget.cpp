#include "ui/mac/controls/ranges/ThumbWidget.h"

#include "ui/mac/containers/support/OSError.h"

namespace Wexel {
namespace {

constexpr int32_t kInitialMaximum = 100;

}  // namespace

ThumbWidget::ThumbWidget(ElementBase& element, ControlMaker makeControl)
    : MacOS_HIViewSlidingValueWidget(element) {
  ControlRef control = nullptr;
  checkOSStatus(makeControl(getWindow(), 0, kInitialMaximum, liveTrackingAction, &control));
  attachControl(control, true);
  createGState(*this);
}

void ThumbWidget::liveTrackingAction(ControlRef control, ControlPartCode part) {
  auto* widget = dynamic_cast<ThumbWidget*>(fromControl(control));
  if (!widget) return;
  handleEventFor(widget->getElement(), [&] {
    if (part == kControlIndicatorPart) widget->beginTracking();
    widget->simulateClick();
    return noErr;
  });
}

void ThumbWidget::finishDrag() {
  if (!endTracking()) return;
  propertyChanged(PropertyID::kValue);
  ignoreCode(callHandler("onChange"), kEventHappened);
}

void ThumbWidget::moveValueBy(double distance) {
  const double value = getElement().getProperty(PropertyID::kValue).getDouble();
  ignoreCode(getElement().put(PropertyID::kValue, value + distance, nullptr),
             "the value property clamps what it is given");
}

OSStatus ThumbWidget::handleValueChanged(CarbonUIEvent& event) {
  const OSStatus status = event.callNextHandler();
  if (isSettingValue()) return status;
  forgetGivenValue();
  const bool changed = propertyChanged(PropertyID::kValue);
  if (!isTracking()) {
    ignoreCode(callHandler("onChange"), kEventHappened);
  } else if (changed) {
    ignoreCode(callHandler("onChanging"), kEventHappened);
  }
  return status;
}

// As for a change that the control reports: the element is held, and a toolkit error goes to its
// trace.
void ThumbWidget::valueMoved() {
  handleEventFor(getElement(), [this] {
    ignoreCode(callHandler(isTracking() ? "onChanging" : "onChange"), kEventHappened);
    return noErr;
  });
}

// The value follows the platform's turn of the wheel, on either axis: away from the user, or to
// the left, raises it. `delta` comes counted the other way, as scripts see it.
OSStatus ThumbWidget::handleScrollWheel(CarbonUIEvent&, bool, int32_t delta) {
  moveValueBy(-static_cast<double>(delta));
  return noErr;
}

}  // namespace Wexel
