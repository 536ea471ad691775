/*
 * Listens to Carbon events on a window's content view, and on the root view of a window that the
 * widget owns, and passes them to the widget and its element. The constructor installs the
 * handlers with this object as their context, so it must stay at its address until detach() has
 * removed them. Content events go through handleEvent(), which sorts them by class and kind; root
 * draws go straight to the widget. A null view_ marks the object as detached.
 */
#include "ui/mac/containers/window/WindowContent.h"

#include "platform/carbon/Input.h"
#include "ui/mac/containers/events/MacOS_MouseEventRouter.h"
#include "ui/mac/containers/events/MouseInput.h"
#include "ui/mac/containers/events/MouseTrackingEvents.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/window/MacOS_WindowWidget.h"

namespace Wexel {
namespace {

constexpr EventTypeSpec kContentControlEvents[] = {
    {kEventClassControl, kEventControlTrackingAreaEntered},
    {kEventClassControl, kEventControlTrackingAreaExited},
    {kEventClassControl, kEventControlHit},
    {kEventClassControl, kEventControlDispose},
};

constexpr EventTypeSpec kWheelEvent[] = {{kEventClassMouse, kEventMouseWheelMoved}};

constexpr auto kContentEvents =
    joinEventTypes(kContentControlEvents, kMouseTrackingEvents, kWheelEvent);

constexpr EventTypeSpec kRootEvents[] = {{kEventClassControl, kEventControlDraw}};

// Tracks a press to its release, and tells the view of each step.
void followPress(HIViewRef view, EventRef press) {
  MouseEventDetails details{.clickCount = static_cast<uint32_t>(gLastMouseState.detail)};
  // Each sent event can run handlers that dispose the view, so its validity is asked again before
  // every wait; the loop then ends without a release.
  for (bool released = false; !released && HIViewIsValid(view);) {
    QDPoint location;
    released = TrackMouseLocation(&location) == kMouseTrackingMouseUp;
    details.modifiers = GetCurrentKeyModifiers();
    // Only the release names a button, and takes it from the press that began the loop; moves
    // leave the field at its default.
    if (released) GetEventParameter(press, kEventParamMouseButton, typeMouseButton, details.button);
    const uint32_t kind = released ? kEventMouseUp : kEventMouseMoved;
    MacOS_sendToView(view, MacOS_createViewMouseEvent(kind, view, location, details).get());
  }
}

}  // namespace

WindowContent::WindowContent(MacOS_WindowWidget& widget, HIViewRef view)
    : widget_(widget), view_(view) {
  // With a living view, none of these fails.
  checkOSStatus(InstallEventHandler(GetControlEventTarget(view), contentViewHandler, kContentEvents,
                                    this, &contentHandler_));
  HIViewNewTrackingArea(view, nullptr, kTrackingAreaID, &trackingArea_);
  MacOS_MouseEventRouter::instance().addView(view);
  if (widget.ownsNativeHandle()) {
    InstallEventHandler(GetControlEventTarget(HIViewGetRoot(widget.getWindowRef())),
                        rootViewHandler, kRootEvents, this, &rootHandler_);
  }
}

void WindowContent::detach() {
  if (!view_) return;
  // view_ is already null when the router is called, so the destructor's detach() after the view's
  // disposal returns at the check above.
  MacOS_MouseEventRouter::instance().removeView(std::exchange(view_, nullptr));
  MacOS_disposeTrackingArea(trackingArea_);
  RemoveEventHandler(contentHandler_);
  RemoveEventHandler(rootHandler_);
}

OSStatus WindowContent::rootViewHandler(EventHandlerCallRef call, EventRef event, void* content) {
  MacOS_WindowWidget& widget = static_cast<WindowContent*>(content)->widget_;
  CarbonUIEvent wrapped(call, event, widget.getWindowRef(), true);
  return handleEventFor(widget.getElement(), [&] { return widget.handleDraw(wrapped); });
}

// The view's own handlers always run as well.
OSStatus WindowContent::contentViewHandler(EventHandlerCallRef, EventRef event, void* content) {
  auto& self = *static_cast<WindowContent*>(content);
  return handleEventFor(self.widget_.getElement(), [&] {
    self.handleEvent(event);
    return eventNotHandledErr;
  });
}

void WindowContent::handleEvent(EventRef event) {
  // The class is tested first because kinds are numbered per class: kEventMouseDown and
  // kEventControlHit are both 1.
  if (GetEventClass(event) == kEventClassMouse) return handleContentMouse(event);
  switch (GetEventKind(event)) {
    case kEventControlDispose: return detach();
    case kEventControlHit: return handleContentHit();
    default: return handleContentTracking(event);
  }
}

void WindowContent::handleContentTracking(EventRef event) {
  if (!MacOS_isOwnTrackingEvent(event)) return;
  if (GetEventKind(event) == kEventControlTrackingAreaEntered) {
    // Over a child control the cursor is left as it is; the arrow is for the bare content.
    const ControlRef under = MacOS_findControlUnderTrackedMouse(view_, event);
    if (!under || under == view_) SetThemeCursor(kThemeArrowCursor);
  }
  MacOS_retargetMouseEvent(view_, event);
}

void WindowContent::handleContentHit() {
  const MouseState& last = gLastMouseState;
  if (last.view == widget_.getWindowRef() &&
      (last.type == MouseEventType::kDown || last.type == MouseEventType::kUp))
    MacOS_notifyTrackedClick(widget_.getElement());
}

void WindowContent::handleContentMouse(EventRef event) {
  // Copied because the notification can lead to detach(), which clears view_; followPress() then
  // tests the copy. Wheel events are notified too, but only a mouse-down answered with false is
  // followed.
  const HIViewRef view = view_;
  if (!MacOS_notifyMouseEvent(event, widget_) && GetEventKind(event) == kEventMouseDown)
    followPress(view, event);
}

}  // namespace Wexel
