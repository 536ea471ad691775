// Reading and making the platform's events. Failures throw, unless a fallback is named.
#pragma once

#include "platform/carbon/Events.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {

template <class T>
T MacOS_getEventParameter(EventRef event, EventParamName name, EventParamType type) {
  T value{};
  checkOSStatus(GetEventParameter(event, name, type, value));
  return value;
}

template <class T>
T MacOS_getEventParameterOr(EventRef event, EventParamName name, EventParamType type, T fallback) {
  GetEventParameter(event, name, type, fallback);
  return fallback;
}

ControlRef MacOS_getEventControl(EventRef event);

// kControlNoPart when the event names none.
ControlPartCode MacOS_getEventControlPart(EventRef event);

// The current port when the event names none.
CGrafPtr MacOS_getEventPort(EventRef event);

// Sends a control event of that kind, with the control as its direct object, and lets it climb.
void MacOS_sendControlEvent(ControlRef control, uint32_t kind);

// What a made-up mouse event says of buttons and keys. Button 0 is none.
struct MouseEventDetails {
  EventMouseButton button = 0;
  uint32_t clickCount = 0;
  uint32_t modifiers = 0;
};

OwnedEvent MacOS_createMouseEvent(uint32_t kind, WindowRef window, HIPoint global, HIPoint inWindow,
                                  const MouseEventDetails& details = {});
OwnedEvent MacOS_createViewMouseEvent(uint32_t kind, HIViewRef view, QDPoint global,
                                      const MouseEventDetails& details);

// To this view alone.
OSStatus MacOS_sendToView(HIViewRef view, EventRef event);

}  // namespace Wexel
