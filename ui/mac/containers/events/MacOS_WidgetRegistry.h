#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "ui/mac/containers/events/CarbonUIEvent.h"

namespace Wexel {

// Knows the widgets of each control and window, and hands them its events. One exists while the
// toolkit is up. Widgets may come and go while it dispatches.
class MacOS_WidgetRegistry {
 public:
  MacOS_WidgetRegistry();
  ~MacOS_WidgetRegistry();
  MacOS_WidgetRegistry(const MacOS_WidgetRegistry&) = delete;
  MacOS_WidgetRegistry& operator=(const MacOS_WidgetRegistry&) = delete;

  // Throws kNotInitialized while there is none.
  static MacOS_WidgetRegistry& instance();

  // Installs the handler that offers these events to the widgets of `key`, then to the host, and
  // then to the next handler.
  static EventHandlerRef installHandler(EventTargetRef target, std::span<const EventTypeSpec> types,
                                        void* key);

  // The key is a ControlRef or a WindowRef.
  void addWidget(const void* key, UIWidget& widget);
  void removeWidget(const void* key, UIWidget& widget);
  UIWidget* findFirstWidget(const void* key) const;

  // Lets the owner of a widget hear the events in its place.
  void handOver(const void* key, UIWidget& widget, UIWidget& owner);

  // Offers the event to every widget of its target whose element is alive. The answer and the
  // status are the last one's.
  bool dispatchEvent(CarbonUIEvent& event, OSStatus& status);

 private:
  using WidgetList = std::vector<UIWidget*>;

  static OSStatus handleCarbonEvent(EventHandlerCallRef call, EventRef event, void* key);

  // A dispatch shares the list, so that it may leave the map meanwhile.
  std::unordered_map<const void*, std::shared_ptr<WidgetList>> targets_;
};

}  // namespace Wexel
