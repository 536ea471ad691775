/*
 * Makes a native slider and answers a hit on its thumb by ending the drag.
 */
#include "ui/mac/controls/ranges/MacOS_SliderWidget.h"

#include "platform/carbon/StandardControls.h"

namespace Wexel {

MacOS_SliderWidget::MacOS_SliderWidget(ElementBase& element)
    : ThumbWidget(element, CreateSliderControl) {
  // ThumbWidget is complete by now, so its destructor runs on this throw.
  if (!MacOS_usesNativeLook(element)) throw RuntimeError(kInternalError);
}

OSStatus MacOS_SliderWidget::handleHit(CarbonUIEvent&, ControlPartCode part) {
  if (part == kControlIndicatorPart) finishDrag();
  return noErr;
}

}  // namespace Wexel
