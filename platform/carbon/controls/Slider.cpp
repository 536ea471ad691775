/*
 * Puts a slider on top of RangeControl and lets the Qt style draw it. Painting and tracking build
 * the same style option, so the thumb measured for a press is the one on screen. Presses and keys
 * both work on the value and range inherited from the base, and the slider keeps no state of its
 * own.
 */
#include <QPainter>
#include <algorithm>

#include "platform/carbon/Input.h"
#include "platform/carbon/StandardControls.h"
#include "platform/carbon/controls/RangeControl.h"
#include "platform/carbon/qt/Style.h"

namespace carbon {
namespace {

// A vertical slider has its minimum at the bottom.
class Slider final : public RangeControl {
 private:
  static constexpr double kStepsPerRange = 100;
  static constexpr double kStepsPerPage = 10;

  QStyleOptionSlider styleOption() const {
    QStyleOptionSlider option;
    initStyleOption(option);
    option.orientation = isVertical() ? Qt::Vertical : Qt::Horizontal;
    option.state.setFlag(QStyle::State_Horizontal, !isVertical());
    // Qt counts a vertical position from the top, so the direction is flipped here.
    option.upsideDown = isVertical();
    option.maximum = kStyleSteps;
    option.sliderPosition = option.sliderValue = styleValue();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (pressedPart() != kControlNoPart) option.activeSubControls = QStyle::SC_SliderHandle;
    return option;
  }

  void paint(QPainter& painter) override {
    const QStyleOptionSlider option = styleOption();
    style().drawComplexControl(QStyle::CC_Slider, &option, &painter);
  }

  // The groove counts as the thumb too, so that a press beside the thumb is tracked and not
  // ignored.
  ControlPartCode hitTest(QPointF) const override { return kControlIndicatorPart; }

  ControlPartCode track(ControlPartCode, const MousePress& press) override {
    const QStyleOptionSlider option = styleOption();
    const QRect thumb = style().subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle);
    // At least 1, as `track` divides by it even when the thumb fills the whole control.
    const int room = std::max(1, lengthOf(localRect()) - lengthOf(thumb));
    const int travel = isVertical() ? -room : room;

    // A press beside the thumb first brings the thumb's centre to the pointer. With a span of 100
    // and 200 points of room, a press 50 points right of the centre adds 50 * 100 / 200 = 25; on a
    // vertical slider 50 points further down subtracts 25.
    const qreal offset = along(press.position) - along(QRectF(thumb).center());
    const bool onThumb = std::abs(offset) <= lengthOf(thumb) / 2.0;
    return dragThumb(press.position, value() + (onThumb ? 0 : offset * span() / travel), travel);
  }

  bool keyTyped(const KeyStroke& key) override {
    // A span of 1000 gives steps of 10 and pages of 100; a span of 20 gives 1 and 10, not 0.2 and
    // 2.
    const double step = std::max(1.0, span() / kStepsPerRange);
    switch (key.keyCode) {
      case kVK_LeftArrow:
      case kVK_DownArrow: moveValueTo(value() - step); return true;
      case kVK_RightArrow:
      case kVK_UpArrow: moveValueTo(value() + step); return true;
      case kVK_PageDown: moveValueTo(value() - step * kStepsPerPage); return true;
      case kVK_PageUp: moveValueTo(value() + step * kStepsPerPage); return true;
      case kVK_Home: setValue(minimum()); return true;
      case kVK_End: setValue(maximum()); return true;
      default: return false;
    }
  }
};

}  // namespace
}  // namespace carbon

OSStatus CreateSliderControl(WindowRef window, int32_t minimum, int32_t maximum,
                             ControlActionUPP action, ControlRef* control) {
  *control = carbon::createControl<carbon::Slider>(window, nullptr);
  (*control)->setRange(minimum, maximum);
  (*control)->action = action;
  return noErr;
}
