/*
 * Draws a progress bar that is either filled up to its value or, when indeterminate, full with
 * stripes moving across it. Painting the stripes starts a single-shot timer, whose timeout
 * advances the phase and invalidates the bar, which leads to the next paint.
 */
#include <QPainter>
#include <QTimer>

#include "platform/carbon/StandardControls.h"
#include "platform/carbon/controls/RangeControl.h"
#include "platform/carbon/core/StartUp.h"
#include "platform/carbon/qt/Style.h"

namespace carbon {
namespace {

class ProgressBar final : public RangeControl {
 public:
  explicit ProgressBar(bool indeterminate) : indeterminate_(indeterminate) {
    nextFrame_.setSingleShot(true);
    nextFrame_.callOnTimeout([this] {
      // Stripes repeat every 24 points, so going from phase 23 back to 0 shows no jump.
      phase_ = (phase_ + 1) % kStripePeriod;
      invalidate();
    });
  }

 private:
  static constexpr int kStripePeriod = 24;
  static constexpr int kFrameMilliseconds = 40;
  static constexpr QColor kStripeColor{255, 255, 255, 80};

  ControlPartCode focusPart() const override { return kControlFocusNoPart; }

  void paint(QPainter& painter) override {
    QStyleOptionProgressBar option;
    initStyleOption(option);
    option.state.setFlag(QStyle::State_Horizontal, !isVertical());
    option.maximum = kStyleSteps;
    option.progress = indeterminate_ ? kStyleSteps : styleValue();
    style().drawControl(QStyle::CE_ProgressBar, &option, &painter);
    if (indeterminate_) paintStripes(painter);
  }

  // Each paint asks for the next, so a bar that nobody sees costs nothing.
  void paintStripes(QPainter& painter) {
    const QRect inside = localRect().adjusted(1, 1, -1, -1);
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kStripeColor, kStripePeriod / 3.0));
    // The lines run at 45 degrees and end outside the clip, which hides their ends. An inside
    // height of 12 gives a slant of 60, from y 36 up to y -24.
    const int slant = inside.height() + 2 * kStripePeriod;
    for (int x = phase_ - slant - kStripePeriod; x < inside.right(); x += kStripePeriod) {
      painter.drawLine(x, inside.height() + kStripePeriod, x + slant, -kStripePeriod);
    }
    // Other paints may come in between; restarting the timer for them would delay the frame.
    if (!nextFrame_.isActive()) nextFrame_.start(kFrameMilliseconds);
  }

  const bool indeterminate_;
  int phase_ = 0;
  QTimer nextFrame_;
};

}  // namespace
}  // namespace carbon

OSStatus CreateProgressBarControl(WindowRef window, bool indeterminate, ControlRef* control) {
  carbon::startUp();
  *control = carbon::createControl<carbon::ProgressBar>(window, nullptr, indeterminate);
  return noErr;
}
