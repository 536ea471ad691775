/*
 * Draws a scroll bar through the style and maps between control parts and the style's subcontrols.
 * Painting, hit testing and dragging all work from the option that styleOption builds, so what is
 * drawn and what is hit agree. A thumb drag goes to dragThumb, and presses on other parts take the
 * inherited tracking.
 */
#include "platform/carbon/controls/ScrollBar.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/carbon/StandardControls.h"
#include "platform/carbon/qt/Style.h"

namespace carbon {
namespace {

constexpr double kDefaultPagesPerRange = 5;
constexpr double kLargestPagePerRange = 100;

// Read in both directions: from the pressed part to its highlight, and from a hit to its part.
constexpr std::pair<ControlPartCode, QStyle::SubControl> kParts[] = {
    {kControlUpButtonPart, QStyle::SC_ScrollBarSubLine},
    {kControlDownButtonPart, QStyle::SC_ScrollBarAddLine},
    {kControlPageUpPart, QStyle::SC_ScrollBarSubPage},
    {kControlPageDownPart, QStyle::SC_ScrollBarAddPage},
    {kControlIndicatorPart, QStyle::SC_ScrollBarSlider},
};

QStyle::SubControl subControlAt(const QStyleOptionSlider& option, QPointF position) {
  return style().hitTestComplexControl(QStyle::CC_ScrollBar, &option, position.toPoint());
}

// A style draws a scroll bar for the inside of a frame, so one that stands alone brings its own.
class FramedScrollBar final : public ScrollBar {
  void paint(QPainter& painter) override {
    ScrollBar::paint(painter);
    drawFieldFrame(painter, localRect(), isEnabled(), false);
  }
};

}  // namespace

double ScrollBar::pageSize() const { return span() / kDefaultPagesPerRange; }

QStyleOptionSlider ScrollBar::styleOption() const {
  QStyleOptionSlider option;
  initStyleOption(option);
  option.orientation = isVertical() ? Qt::Vertical : Qt::Horizontal;
  option.state.setFlag(QStyle::State_Horizontal, !isVertical());
  // An empty range keeps the option's maximum at 0 and avoids dividing by zero.
  if (span() > 0) {
    option.maximum = kStyleSteps;
    // By default a page is a fifth of the span, so 2000 of the 10000 steps. The cap keeps a huge
    // page within the range of an int.
    option.pageStep = qRound(std::min(pageSize() / span(), kLargestPagePerRange) * kStyleSteps);
  }
  option.sliderPosition = option.sliderValue = styleValue();
  option.subControls = QStyle::SC_All;

  // The hit test needs the range and position set above. The loop below overrides its result, so a
  // pressed part stays highlighted when the pointer leaves it.
  if (hoverPosition()) option.activeSubControls = subControlAt(option, *hoverPosition());
  for (const auto& [part, subControl] : kParts) {
    if (part == pressedPart()) option.activeSubControls = subControl;
  }
  return option;
}

void ScrollBar::paint(QPainter& painter) {
  const QStyleOptionSlider option = styleOption();
  style().drawComplexControl(QStyle::CC_ScrollBar, &option, &painter);
}

ControlPartCode ScrollBar::hitTest(QPointF position) const {
  const QStyle::SubControl hit = subControlAt(styleOption(), position);
  for (const auto& [part, subControl] : kParts) {
    if (subControl == hit) return part;
  }
  return kControlNoPart;
}

ControlPartCode ScrollBar::track(ControlPartCode part, const MousePress& press) {
  if (part != kControlIndicatorPart) return RangeControl::track(part, press);

  const QStyleOptionSlider option = styleOption();
  const auto length = [&](QStyle::SubControl subControl) {
    return lengthOf(style().subControlRect(QStyle::CC_ScrollBar, &option, subControl));
  };
  // The thumb can move by the groove less its own length: 200 less 40 leaves 160. A result of 0
  // makes dragThumb leave the value alone.
  const int travel = length(QStyle::SC_ScrollBarGroove) - length(QStyle::SC_ScrollBarSlider);
  return dragThumb(press.position, value(), std::max(0, travel));
}

}  // namespace carbon

OSStatus CreateScrollBarControl(WindowRef window, int32_t minimum, int32_t maximum,
                                ControlActionUPP action, ControlRef* control) {
  *control = carbon::createControl<carbon::FramedScrollBar>(window, nullptr);
  (*control)->setRange(minimum, maximum);
  (*control)->action = action;
  return noErr;
}
