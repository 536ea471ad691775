#pragma once

#include <QPointF>

#include "platform/carbon/Input.h"

namespace carbon {

// The mouse and keyboard as of the last input event that left the queue.
struct InputState {
  static InputState& current();

  void note(Event& event);

  // For when the keyboard has gone to another application, and releases will not be seen.
  void releaseKeys();

  QPointF mouse;
  uint32_t buttons = 0;
  uint32_t modifiers = 0;
  KeyMap keys{};
};

}  // namespace carbon
