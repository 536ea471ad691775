#pragma once

#include "platform/carbon/controls/RangeControl.h"

namespace carbon {

class ScrollBar : public RangeControl {
 protected:
  // How much of the range one page is, which sizes the thumb.
  virtual double pageSize() const;

  void paint(QPainter& painter) override;
  ControlPartCode hitTest(QPointF position) const override;
  ControlPartCode track(ControlPartCode part, const MousePress& press) override;

  QStyleOptionSlider styleOption() const;

 private:
  ControlPartCode focusPart() const override { return kControlFocusNoPart; }
  void hoverChanged() override { invalidate(); }
};

}  // namespace carbon
