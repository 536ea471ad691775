/*
 * Implements a scroll bar that a view adds to itself and that reports changes through a function
 * instead of through hits. The owner sets the lengths, from which the range and the steps follow.
 * Tracking changes the value, and the event for a changed value then calls scrolled_.
 */
#include "platform/carbon/controls/Scroller.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/carbon/Input.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/qt/Style.h"

namespace carbon {
namespace {

// In seconds.
constexpr double kDelayBeforeRepeat = 0.4;
// Twenty steps a second once repeating has begun.
constexpr double kRepeatInterval = 0.05;

}  // namespace

Scroller& Scroller::addTo(View& owner, Qt::Orientation orientation,
                          std::function<void()> scrolled) {
  auto* scroller = createControl<Scroller>(nullptr, nullptr, orientation, std::move(scrolled));
  owner.addChild(*scroller);
  return *scroller;
}

Scroller::Scroller(Qt::Orientation orientation, std::function<void()> scrolled)
    : orientation_(orientation), scrolled_(std::move(scrolled)) {}

void Scroller::setLengths(int content, int visible, int line) {
  visible_ = std::max(0, visible);
  line_ = std::max(1, line);
  // Content of 500 with 200 visible scrolls from 0 to 300; content that fits gives an empty range.
  setRange(0, std::max(0, content - visible_));
}

// With nothing to scroll the bar stays where it is, inactive and without a thumb, so that its
// owner shows no empty strip in its place.
void Scroller::paint(QPainter& painter) {
  if (span() > 0) return ScrollBar::paint(painter);
  QStyleOptionSlider option = styleOption();
  option.state &= ~QStyle::State_Enabled;
  option.palette.setCurrentColorGroup(QPalette::Disabled);
  option.subControls &= ~QStyle::SC_ScrollBarSlider;
  option.activeSubControls = QStyle::SC_None;
  style().drawComplexControl(QStyle::CC_ScrollBar, &option, &painter);
}

int Scroller::stepOf(ControlPartCode part) const {
  // A page keeps one line of the old view in sight: 200 visible with lines of 16 moves by 184. It
  // is never less than a line.
  const int page = std::max(line_, visible_ - line_);
  switch (part) {
    case kControlUpButtonPart: return -line_;
    case kControlDownButtonPart: return line_;
    case kControlPageUpPart: return -page;
    default: return page;
  }
}

ControlPartCode Scroller::track(ControlPartCode part, const MousePress& press) {
  if (part == kControlIndicatorPart) {
    ScrollBar::track(part, press);
    return kControlNoPart;
  }

  setPressedPart(part);
  // The first step comes at once, and the loop adds further ones after each wait that times out.
  moveValueTo(value() + stepOf(part));
  QPointF position = press.position;
  for (double wait = kDelayBeforeRepeat; isAlive();) {
    QDPoint global;
    const MouseTrackingResult result = TrackMouseLocationWithOptions(wait, &global);
    if (result == kMouseTrackingMouseUp || !isAlive()) break;
    if (result != kMouseTrackingTimedOut) {
      position = localFromGlobal(toQt(global));
      continue;
    }
    wait = kRepeatInterval;
    // Repeats only while the pointer is over the pressed part, so paging stops when the thumb
    // reaches it.
    if (hitTest(position) == part) moveValueTo(value() + stepOf(part));
  }
  setPressedPart(kControlNoPart);
  return kControlNoPart;
}

OSStatus Scroller::handleStandardEvent(Event& event) {
  if (!event.is(kEventClassControl, kEventControlValueFieldChanged)) {
    return ScrollBar::handleStandardEvent(event);
  }
  scrolled_();
  return noErr;
}

}  // namespace carbon
