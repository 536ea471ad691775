// How the platform's events for a control become the script's.

#include "ui/events/KeyState.h"
#include "ui/mac/containers/events/MacOS_MouseEventRouter.h"
#include "ui/mac/containers/events/MouseInput.h"
#include "ui/mac/containers/events/MouseTrackingEvents.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {
namespace {

// Each control-class kind here has its case in handleControlEvent. A kind added to this table
// alone would fall through to eventNotHandledErr there.
constexpr EventTypeSpec kControlEvents[] = {
    {kEventClassControl, kEventControlBoundsChanged},
    {kEventClassControl, kEventControlDraw},
    {kEventClassControl, kEventControlClick},
    {kEventClassControl, kEventControlHit},
    {kEventClassControl, kEventControlInterceptSubviewClick},
    {kEventClassControl, kEventControlOwningWindowChanged},
    {kEventClassControl, kEventControlTrackingAreaEntered},
    {kEventClassControl, kEventControlTrackingAreaExited},
    {kEventClassControl, kEventControlSetFocusPart},
    {kEventClassControl, kEventControlValueFieldChanged},
    {kEventClassControl, kEventControlDispose},
    {kEventClassCommand, kEventCommandProcess},
};

constexpr EventTypeSpec kWheelAndKeyEvents[] = {
    {kEventClassMouse, kEventMouseWheelMoved},
    {kEventClassTextInput, kEventTextInputUpdateActiveInputArea},
    {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent},
    {kEventClassKeyboard, kEventRawKeyDown},
    {kEventClassKeyboard, kEventRawKeyRepeat},
    {kEventClassKeyboard, kEventRawKeyUp},
};

// Joined at compile time into static storage, which the span from getEventTypes can refer to for
// the life of the program.
constexpr auto kEventTypes =
    joinEventTypes(kControlEvents, kMouseTrackingEvents, kWheelAndKeyEvents);

}  // namespace

std::span<const EventTypeSpec> MacOS_HIViewWidget::getEventTypes() { return kEventTypes; }

// Clicks and changes are sent to the control as platform events, so they come back through
// handleControlEvent and take the same path as the user's own. Drawing is just requested, and an
// unknown name is only traced.
void MacOS_HIViewWidget::notify(const String& callback, const Array&) {
  if (callback == "onClick") return MacOS_sendControlEvent(control_, kEventControlHit);
  if (callback == "onChange")
    return MacOS_sendControlEvent(control_, kEventControlValueFieldChanged);
  if (callback == "onDraw") return redraw();
  getElement().traceError("no notify() event matching " + callback);
}

// eventNotHandledErr lets the platform pass the event on, while noErr ends it here.
OSStatus MacOS_HIViewWidget::handleControlEvent(CarbonUIEvent& event) {
  switch (event.getKind()) {
    case kEventControlHit: return handleControlHitEvent(event);
    case kEventControlDraw: return handleDrawEvent(event);
    case kEventControlSetFocusPart: return handleSetFocusPart(event);
    case kEventControlClick: return handleClick();
    case kEventControlInterceptSubviewClick: return handleInterceptClick(event);
    case kEventControlTrackingAreaEntered:
    case kEventControlTrackingAreaExited: return handleTrackingArea(event);
    case kEventControlValueFieldChanged: return handleValueChanged(event);
    case kEventControlBoundsChanged: return handleBoundsChanged(event);
    case kEventControlOwningWindowChanged:
      // The router only needs to hear of the new window; the event then continues as usual.
      MacOS_MouseEventRouter::instance().owningWindowChanged(control_, event.getEventRef());
      return eventNotHandledErr;
    // The widget's part comes first, and the next handler then goes on with the disposal.
    case kEventControlDispose: disposeControl(false); return event.callNextHandler();
    default: return eventNotHandledErr;
  }
}

// A hit ends the press, whatever caused it. It is offered as a tracked click only if the last
// recorded mouse event was a press, release or move on this very control. A hit from the keyboard
// after the mouse was last used on another control goes straight to handleHit.
OSStatus MacOS_HIViewWidget::handleControlHitEvent(CarbonUIEvent& event) {
  mousePressed_ = false;
  const MouseEventType last = gLastMouseState.type;
  const bool byMouse = gLastMouseState.view == control_ &&
                       (last == MouseEventType::kDown || last == MouseEventType::kUp ||
                        last == MouseEventType::kMove);
  if (byMouse && MacOS_notifyTrackedClick(getElement())) return noErr;
  // The click's handlers may have destroyed the widget, and there is then nothing left to hit.
  if (!isValid()) return noErr;
  return handleHit(event, MacOS_getEventControlPart(event.getEventRef()));
}

// Only elements created as controls run onClick, and its result doesn't affect the event. A
// container lets the hit travel on; other elements end it.
OSStatus MacOS_HIViewWidget::handleHit(CarbonUIEvent&, ControlPartCode) {
  if (getElement().hasCreationFlag(CreationFlag::kControl))
    ignoreCode(callHandler("onClick"), kEventHappened);
  return getElement().isContainer() ? eventNotHandledErr : noErr;
}

// The next handler must run first, because it moves the focus and writes the part that really got
// it back into the event. A request for the next part that is refused thus reads as
// kControlFocusNoPart, a loss.
OSStatus MacOS_HIViewWidget::handleSetFocusPart(CarbonUIEvent& event) {
  const OSStatus status = event.callNextHandler();
  const bool acquired = MacOS_getEventControlPart(event.getEventRef()) != kControlFocusNoPart;
  getElement().traceFrameworkEvent(acquired ? "kEventControlSetFocusPart: acquire"
                                            : "kEventControlSetFocusPart: lose");
  if (getElement().hasCreationFlag(CreationFlag::kControl)) {
    // Set before the notifications, so that a handler asking hasFocus gets the new state.
    knownFocus_ = acquired;
    propertyChanged(PropertyID::kActive);
    ignoreCode(callHandler(acquired ? "onActivate" : "onDeactivate"), kEventHappened);
  }
  return status;
}

// Tells another widget that has the keyboard focus that it is losing it. The click itself is left
// unhandled, so the control's normal tracking still starts.
OSStatus MacOS_HIViewWidget::handleClick() {
  mousePressed_ = true;
  ControlRef focus = nullptr;
  GetKeyboardFocus(getWindow(), &focus);
  MacOS_HIViewWidget* focused = focus == control_ ? nullptr : fromControl(focus);
  if (focused && focused->isValid()) {
    // Keeps the element alive while focusLost runs, since that may drop other references to it.
    const Ref<ElementBase> held(&focused->getElement());
    focused->focusLost();
  }
  return eventNotHandledErr;
}

// Matters only for an element in a host view. The next handler goes first, so the script's
// onResize runs after the platform's own handling of the new bounds.
OSStatus MacOS_HIViewWidget::handleBoundsChanged(CarbonUIEvent& event) {
  if (!getElement().hasCreationFlag(CreationFlag::kInHostView)) return eventNotHandledErr;
  const OSStatus status = event.callNextHandler();
  propertyChanged(PropertyID::kSize);
  ignoreCode(callHandler("onResize"), kEventHappened);
  return status;
}

// Tries key events as navigation and input area updates as such. Whatever isn't taken goes on to
// the control.
OSStatus MacOS_HIViewWidget::handleTextInput(CarbonUIEvent& event) {
  bool handled = false;
  if (event.getKind() == kEventTextInputUnicodeForKeyEvent)
    handled = handleNavigationKey(event, getKeyState(event));
  else if (event.getKind() == kEventTextInputUpdateActiveInputArea)
    handled = handleActiveInputArea(event);
  return handled ? noErr : eventNotHandledErr;
}

// Handles Tab and Shift+Tab, and leaves other keys and modifiers to the base class. The first
// argument of moveFocus is true for a plain Tab and false with Shift.
bool MacOS_HIViewWidget::handleNavigationKey(UIEvent& event, const KeyState& key) {
  if (key.getKeyCode() != KeyCode::kTab || !(key.noModifiers() || key.isShiftOnly()))
    return UIWidget::handleNavigationKey(event, key);

  // A container only sees a Tab that none of its children took, unless it has the focus itself.
  if (!getElement().isContainer() || isKeyboardFocus()) moveFocus(key.noModifiers(), true);
  // The key counts as handled even when a container leaves the focus where it is.
  return true;
}

}  // namespace Wexel
