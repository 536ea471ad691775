#pragma once

#include "platform/carbon/controls/Control.h"

namespace carbon {

// A control that shows where its value lies in its range, along its longer side.
class RangeControl : public Control {
 protected:
  // A style's arithmetic overflows with wide ranges, so it is shown a range of this many steps.
  static constexpr int kStyleSteps = 10000;

  virtual bool isVertical() const { return frame().height() > frame().width(); }
  qreal along(QPointF point) const { return isVertical() ? point.y() : point.x(); }
  int lengthOf(const QRect& rect) const { return isVertical() ? rect.height() : rect.width(); }

  double span() const { return static_cast<double>(maximum()) - minimum(); }
  int styleValue() const;

  // Rounds, and keeps inside the range.
  void moveValueTo(double value);

  // Follows a drag of the thumb that began at `start` with `startValue`. Moving by `travel` points,
  // which may be negative, crosses the whole range.
  ControlPartCode dragThumb(QPointF start, double startValue, int travel);
};

}  // namespace carbon
