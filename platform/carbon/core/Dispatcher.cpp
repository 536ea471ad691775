// Takes the events from the queue to their targets.

#include <QScopedValueRollback>

#include "platform/carbon/core/Application.h"
#include "platform/carbon/core/Event.h"
#include "platform/carbon/core/LoopTimers.h"
#include "platform/carbon/input/Hover.h"
#include "platform/carbon/windows/Desktop.h"
#include "platform/carbon/windows/Window.h"

namespace carbon {
namespace {

// The event being dispatched, null when there is none. A handler may run a loop that dispatches
// others, so each dispatch puts the outer event back when it ends.
Event* gCurrentEvent = nullptr;

Window* windowIn(Event& event, EventParamName name) {
  return Target::find<Window>(event.get<WindowRef>(name, typeWindowRef));
}

// The window that an input event came through, unless it is gone or may not have input now.
Window* admit(Event& event) {
  Window* window = windowIn(event, kEventParamWindowRef);
  return window && window->isVisible() && !Desktop::instance().isBlocked(*window) ? window
                                                                                  : nullptr;
}

OSStatus dispatchMouse(Event& event) {
  // An exit passes even when its window has gone or is blocked, so that Hover still learns that
  // the pointer left.
  if (event.kind() != kEventMouseExited && !admit(event)) return eventNotHandledErr;
  Hover::instance().follow(event);
  if (event.kind() == kEventMouseEntered || event.kind() == kEventMouseExited) return noErr;

  // Looked up again from the event and not kept from the first check, as the window may have gone
  // or become blocked by now. The same holds after `noteInputIn` below.
  Window* window = admit(event);
  if (window && event.kind() == kEventMouseDown && window->activatesOnClick()) {
    Desktop::instance().noteInputIn(*window);
    window = admit(event);
  }
  return window ? window->sendUpwards(event) : eventNotHandledErr;
}

OSStatus dispatchKey(Event& event) {
  Window* window = admit(event);
  if (!window || event.is(kEventClassKeyboard, kEventRawKeyModifiersChanged))
    return eventNotHandledErr;

  // The release of the key that closed a dialog lands in whatever came to the front.
  if (!event.is(kEventClassKeyboard, kEventRawKeyUp)) Desktop::instance().noteInputIn(*window);
  // The window that the key came through only decides whether the key is admitted. The key itself
  // goes to the keyboard focus, which may be in another window.
  return userFocusTarget().sendUpwards(event);
}

OSStatus dispatchToWindow(Event& event) {
  Window* window = windowIn(event, kEventParamDirectObject);
  if (!window) return eventNotHandledErr;
  // Of the window events, only a close is refused while the window is blocked; the others still
  // reach it.
  if (event.kind() == kEventWindowClose && Desktop::instance().isBlocked(*window))
    return eventNotHandledErr;
  return window->sendUpwards(event);
}

// Routing is this target's standard behaviour, which runs after its handlers. So a handler
// installed on the dispatcher sees an event before its window or view does, and can keep it from
// them by taking it.
class Dispatcher : public Target {
  OSStatus handleStandardEvent(Event& event) override {
    const QScopedValueRollback current(gCurrentEvent, &event);
    switch (event.eventClass()) {
      case kEventClassMouse: return dispatchMouse(event);
      case kEventClassKeyboard:
      case kEventClassTextInput: return dispatchKey(event);
      case kEventClassWindow: return dispatchToWindow(event);
      case kEventClassCommand: return userFocusTarget().sendUpwards(event);
      case LoopTimers::kEventClass: return LoopTimers::instance().fire(event);
      default: return Application::instance().send(event);
    }
  }
};

}  // namespace
}  // namespace carbon

EventTargetRef GetEventDispatcherTarget() {
  static EventTargetRef dispatcher = carbon::Target::create<carbon::Dispatcher>();
  return dispatcher;
}

EventRef GetCurrentEvent() { return carbon::gCurrentEvent; }
