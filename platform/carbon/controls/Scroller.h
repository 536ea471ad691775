#pragma once

#include <functional>

#include "platform/carbon/controls/ScrollBar.h"

namespace carbon {

// A scroll bar that is part of another control. It moves by itself, repeats while held and sends no
// hits, which its owner's handlers would take for their own. Its value is an offset in points.
class Scroller final : public ScrollBar {
 public:
  // Adds a scroller to `owner`; `scrolled` is told of every new value.
  static Scroller& addTo(View& owner, Qt::Orientation orientation, std::function<void()> scrolled);

  Scroller(Qt::Orientation orientation, std::function<void()> scrolled);

  void setLengths(int content, int visible, int line);

 private:
  bool isVertical() const override { return orientation_ == Qt::Vertical; }
  double pageSize() const override { return visible_; }
  void paint(QPainter& painter) override;
  ControlPartCode track(ControlPartCode part, const MousePress& press) override;
  OSStatus handleStandardEvent(Event& event) override;

  int stepOf(ControlPartCode part) const;

  const Qt::Orientation orientation_;
  const std::function<void()> scrolled_;
  int visible_ = 0;
  int line_ = 1;
};

}  // namespace carbon
