#pragma once

#include <functional>

#include "platform/carbon/core/Target.h"

namespace carbon {

// The last target of every event that climbs. It turns a key that nobody took into a menu command
// or into text for the keyboard focus.
class Application : public Target {
 public:
  static Application& instance();

  // Offered each such key first; answers whether it was a menu's shortcut.
  std::function<bool(Event& key)> menuShortcutHandler;

 private:
  OSStatus handleStandardEvent(Event& event) override;
};

// Where keys and commands start: the focused view of the user-focus window, else that window, else
// the application.
Target& userFocusTarget();

}  // namespace carbon
