/*
 * Converts between a control's value, the steps shown to a style and the distance of a thumb drag.
 */
#include "platform/carbon/controls/RangeControl.h"

#include <algorithm>
#include <cmath>

namespace carbon {

int RangeControl::styleValue() const {
  if (span() <= 0) return 0;
  return qRound((static_cast<double>(value()) - minimum()) / span() * kStyleSteps);
}

void RangeControl::moveValueTo(double value) {
  const double highest = std::max(minimum(), maximum());
  setValue(static_cast<int32_t>(std::clamp<double>(std::round(value), minimum(), highest)));
}

ControlPartCode RangeControl::dragThumb(QPointF start, double startValue, int travel) {
  const auto moveTo = [&](QPointF position) {
    callAction(kControlIndicatorPart);
    if (!isAlive() || travel == 0) return;
    // Measured from the start of the drag, so rounding does not add up: with a range of 0 to 100
    // and a travel of 50, 10 points add 20.
    moveValueTo(startValue + (along(position) - along(start)) * span() / travel);
  };
  setPressedPart(kControlIndicatorPart);
  moveTo(start);
  if (isAlive()) followMouse(moveTo);
  setPressedPart(kControlNoPart);
  return kControlIndicatorPart;
}

}  // namespace carbon
