/*
 * Turns hits on the parts of a scroll bar into moves of the element's value; a hit on the thumb
 * ends its drag instead.
 */
#include "ui/mac/controls/ranges/MacOS_ScrollbarWidget.h"

#include "platform/carbon/StandardControls.h"

namespace Wexel {

MacOS_ScrollbarWidget::MacOS_ScrollbarWidget(ElementBase& element)
    : ThumbWidget(element, CreateScrollBarControl) {}

OSStatus MacOS_ScrollbarWidget::handleHit(CarbonUIEvent&, ControlPartCode part) {
  const auto [step, jump] = getDeltas();
  switch (part) {
    case kControlUpButtonPart: scrollBy(-step); break;
    case kControlDownButtonPart: scrollBy(step); break;
    case kControlPageUpPart: scrollBy(-jump); break;
    case kControlPageDownPart: scrollBy(jump); break;
    case kControlIndicatorPart: finishDrag(); break;
    default: break;
  }
  return noErr;
}

// Scripts hear the "onChange" of the new value first, and then this "onChanging".
void MacOS_ScrollbarWidget::scrollBy(double distance) {
  // With the tracking ended first, ThumbWidget takes the move for a settled change and fires
  // "onChange", not a first "onChanging".
  endTracking();
  moveValueBy(distance);
  ignoreCode(callHandler("onChanging"), kEventHappened);
}

}  // namespace Wexel
