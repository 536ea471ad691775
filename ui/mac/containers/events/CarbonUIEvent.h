#pragma once

#include "platform/carbon/Events.h"
#include "ui/core/element/ElementBase.h"
#include "ui/events/UIEvent.h"

namespace Wexel {

// The arguments of one call of a platform's handler. It lives on that handler's stack.
class CarbonUIEvent final : public UIEvent {
 public:
  CarbonUIEvent(EventHandlerCallRef call, EventRef event, void* target, bool isFromTargetHandler)
      : UIEvent(isFromTargetHandler), call_(call), event_(event), target_(target) {}

  // Every event on this platform is one.
  static CarbonUIEvent& from(UIEvent& event) { return static_cast<CarbonUIEvent&>(event); }

  EventHandlerCallRef getHandlerCallRef() const { return call_; }
  EventRef getEventRef() const { return event_; }

  // The control or window whose handler was called.
  void* getEventTarget() const { return target_; }

  OSType getClass() const { return GetEventClass(event_); }
  uint32_t getKind() const { return GetEventKind(event_); }
  OSStatus callNextHandler() const { return CallNextEventHandler(call_, event_); }

  // A widget that ran the handlers after its own may answer with their status, whatever it is:
  // the registry then offers the event neither to the host nor to those handlers.
  void setAnswered() { answered_ = true; }
  bool isAnswered() const { return answered_; }

 private:
  EventHandlerCallRef call_;
  EventRef event_;
  void* target_;
  bool answered_ = false;
};

// Runs what a platform's handler does for an element, and answers its status. The element is held
// meanwhile. A toolkit error goes to the element's trace instead of into the event loop, and the
// event then counts as not handled.
template <class Handling>
OSStatus handleEventFor(ElementBase& element, Handling&& handling) {
  const Ref<ElementBase> held(element.isAlive() ? &element : nullptr);
  try {
    return handling();
  } catch (const Error& error) {
    element.traceError("handling event: " + error.getFullText());
    return eventNotHandledErr;
  }
}

}  // namespace Wexel
