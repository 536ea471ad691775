// A view's widget and the mouse.

#include "platform/carbon/Input.h"
#include "ui/events/WlUIEventObject.h"
#include "ui/mac/containers/events/MacOS_MouseEventRouter.h"
#include "ui/mac/containers/events/MouseInput.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {
namespace {

// The right and bottom edges are outside, so a point on the border of two adjoining views belongs
// to one of them. A view at x 10 with a width of 20 holds 10 but not 30.
bool contains(const HIRect& rect, HIPoint point) {
  return point.x >= rect.origin.x && point.x < rect.origin.x + rect.size.width &&
         point.y >= rect.origin.y && point.y < rect.origin.y + rect.size.height;
}

}  // namespace

OSStatus MacOS_HIViewWidget::defaultMouseHandling(CarbonUIEvent& event) {
  return MacOS_notifyMouseEvent(event.getEventRef(), *this) ? noErr : eventNotHandledErr;
}

// The script sees the wheel first and can cancel the scrolling. The platform's delta changes sign
// for both the script and handleScrollWheel, so 3 becomes -3.
OSStatus MacOS_HIViewWidget::handleWheelEvent(CarbonUIEvent& event) {
  const auto axis = MacOS_getEventParameter<EventMouseWheelAxis>(
      event.getEventRef(), kEventParamMouseWheelAxis, typeMouseWheelAxis);
  const int32_t delta = -MacOS_getEventParameter<int32_t>(
      event.getEventRef(), kEventParamMouseWheelDelta, typeLongInteger);

  const auto wheel =
      makeRef<WlUIEventObject>("scrollwheel", kBubblingAndCancelable, &getElement(), delta);
  Variant ignored;
  const bool consumed =
      getElement().dispatchEvent(*wheel, ignored) == kOk && wheel->isDefaultPrevented();
  wheel->invalidate();
  // A handler that destroyed the widget ends the event just as a cancelled one does.
  if (consumed || !isValid()) return noErr;
  return handleScrollWheel(event, axis == kEventMouseWheelAxisX, delta);
}

// noErr makes this control take the click in place of its subviews. That is wanted only while the
// router is routing this mouse event to it, and never for a container, whose children must get
// their own clicks.
OSStatus MacOS_HIViewWidget::handleInterceptClick(CarbonUIEvent& event) {
  const auto mouse = MacOS_getEventParameterOr<EventRef>(event.getEventRef(), kEventParamEventRef,
                                                         typeEventRef, nullptr);
  const bool routing = MacOS_MouseEventRouter::instance().isRouting(control_, mouse);
  return routing && !getElement().isContainer() ? noErr : eventNotHandledErr;
}

// Events of other tracking areas are passed on, as they say nothing about this one.
OSStatus MacOS_HIViewWidget::handleTrackingArea(CarbonUIEvent& event) {
  if (!MacOS_isOwnTrackingEvent(event.getEventRef())) return eventNotHandledErr;
  mouseInside_ = event.getKind() == kEventControlTrackingAreaEntered;
  // Entering with the primary button held down counts as pressed, and leaving always clears the
  // press.
  mousePressed_ = mouseInside_ && (GetCurrentEventButtonState() & kPrimaryButtonMask) != 0;
  if (mouseInside_) {
    const ControlRef under = MacOS_findControlUnderTrackedMouse(control_, event.getEventRef());
    // The arrow is set only when no child lies under the mouse, so a child's own cursor isn't
    // replaced.
    if (!under || under == control_ || under == getContentView()) SetThemeCursor(kThemeArrowCursor);
  }
  MacOS_retargetMouseEvent(control_, event.getEventRef());
  return noErr;
}

// Follows the mouse until the primary action ends, calling the control's action at each step. The
// loop runs the step after every report, the release included: a press, one move and the release
// make three steps.
void MacOS_HIViewWidget::trackMouse(CarbonUIEvent& event, bool redrawing, bool fireClick) {
  mousePressed_ = true;
  const auto action = MacOS_getEventParameterOr<ControlActionUPP>(
      event.getEventRef(), kEventParamControlAction, typeControlActionUPP, nullptr);
  const auto step = [&] {
    InvokeControlActionUPP(control_, kControlNoPart, action);
    if (redrawing) redraw(true);
  };

  step();
  for (bool released = false; !released && isValid(); step()) {
    QDPoint location;
    // TrackMouseLocation waits for the mouse to move or be released, so this loop doesn't spin.
    released = TrackMouseLocation(&location) == kMouseTrackingMouseUp;
  }
  // Releasing outside the view cancels the click. The check for validity comes last because the
  // action may have destroyed the widget.
  if (fireClick && mouseInside_ && isValid()) notify("onClick");
}

// Sends the view a mouse move, not a click. While a control tracks the mouse, moves don't arrive
// as ordinary events, so each call of the action procedure supplies one. Nothing is sent unless a
// mouse event is current.
void MacOS_HIViewWidget::simulateClick() {
  if (GetEventClass(GetCurrentEvent()) != kEventClassMouse || !isValid()) return;
  const QDPoint mouse = GetGlobalMouse();
  const MouseState& last = gLastMouseState;
  // The mouse hasn't moved since the press on this control, so there is no move to report.
  if (last.view == control_ && last.type == MouseEventType::kDown && last.screenX == mouse.h &&
      last.screenY == mouse.v)
    return;

  // The mouse is in screen pixels and the view's bounds are in its own coordinates, so the point
  // is converted before they are compared.
  HIPoint local{static_cast<float>(mouse.h), static_cast<float>(mouse.v)};
  HIPointConvert(&local, kHICoordSpaceScreenPixel, nullptr, kHICoordSpaceView, control_);
  // Updated before the event goes out, so its handlers see the current state.
  mouseInside_ = contains(MacOS_getViewBounds(control_), local);
  const OwnedEvent moved = MacOS_createViewMouseEvent(
      kEventMouseMoved, control_, mouse,
      {.button = kEventMouseButtonPrimary, .modifiers = GetCurrentKeyModifiers()});
  MacOS_sendToView(control_, moved.get());
}

// The control hands over nothing but itself, so the widget is looked up again on each call, and a
// control without one is ignored.
void MacOS_HIViewWidget::actionProc(ControlRef control, ControlPartCode) {
  MacOS_HIViewWidget* widget = fromControl(control);
  if (!widget) return;
  handleEventFor(widget->getElement(), [widget] {
    widget->simulateClick();
    return noErr;
  });
}

}  // namespace Wexel
