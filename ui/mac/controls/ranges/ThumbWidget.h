#pragma once

#include "ui/mac/containers/view/MacOS_HIViewSlidingValueWidget.h"

namespace Wexel {

// What sliders and scroll bars share. Scripts hear "onChanging" while the thumb moves, and
// "onChange" when it is let go somewhere else or the value changes by other means.
class ThumbWidget : public MacOS_HIViewSlidingValueWidget {
 protected:
  using ControlMaker = OSStatus (*)(WindowRef window, int32_t minimum, int32_t maximum,
                                    ControlActionUPP action, ControlRef* control);

  ThumbWidget(ElementBase& element, ControlMaker makeControl);

  void finishDrag();

  // Through the element, which keeps the value in its range.
  void moveValueBy(double distance);

 private:
  static void liveTrackingAction(ControlRef control, ControlPartCode part);

  void valueMoved() override;
  OSStatus handleValueChanged(CarbonUIEvent& event) override;
  OSStatus handleScrollWheel(CarbonUIEvent& event, bool horizontal, int32_t delta) override;
};

}  // namespace Wexel
