#pragma once

#include "ui/events/KeyState.h"
#include "ui/events/MouseState.h"

namespace Wexel {

class ElementBase;

// Constructing a notifier dispatches one input event to the script listeners of an element, unless
// the element is gone or the state has no type. Scripts that keep the event find it invalid.

class MouseEventNotifier {
 public:
  // To the state's target.
  MouseEventNotifier(const MouseState& state, KeyModifierState modifiers, KeyModeState modes);

  bool defaultPrevented() const { return defaultPrevented_; }

 private:
  bool defaultPrevented_ = false;
};

class KeyboardEventNotifier {
 public:
  KeyboardEventNotifier(const KeyState& state, ElementBase* element);

  bool defaultPrevented() const { return defaultPrevented_; }

 private:
  bool defaultPrevented_ = false;
};

}  // namespace Wexel
