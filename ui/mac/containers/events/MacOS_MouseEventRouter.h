#pragma once

#include <unordered_map>
#include <unordered_set>

#include "platform/carbon/Events.h"

namespace Wexel {

// The platform sends mouse events to windows only. The router sends them on to the view under the
// mouse, if that is registered. It has a handler on each window that holds such a view.
class MacOS_MouseEventRouter {
 public:
  static MacOS_MouseEventRouter& instance();

  void addView(HIViewRef view);
  void removeView(HIViewRef view);

  // Follows a view's kEventControlOwningWindowChanged.
  void owningWindowChanged(HIViewRef view, EventRef event);

  // Whether this very event is being routed in the view's window.
  bool isRouting(HIViewRef view, EventRef event) const;

 private:
  struct WindowRecord {
    EventHandlerRef handler = nullptr;
    EventRef currentEvent = nullptr;
    std::unordered_set<HIViewRef> views;
  };

  static OSStatus handleWindowEvent(EventHandlerCallRef call, EventRef event, void* window);

  void addView(WindowRef window, HIViewRef view);
  void removeView(WindowRef window, HIViewRef view);
  void removeWindow(WindowRef window);
  EventRef exchangeCurrentEvent(WindowRef window, EventRef event);
  OSStatus routeMouseEvent(WindowRef window, EventRef event);

  std::unordered_map<WindowRef, WindowRecord> windows_;
};

}  // namespace Wexel
