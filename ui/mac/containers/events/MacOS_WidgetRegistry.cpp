#include "ui/mac/containers/events/MacOS_WidgetRegistry.h"

#include <algorithm>

#include "ui/mac/containers/support/HostCallbacks.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {
namespace {
MacOS_WidgetRegistry* gInstance = nullptr;
}

MacOS_WidgetRegistry::MacOS_WidgetRegistry() { gInstance = this; }

MacOS_WidgetRegistry::~MacOS_WidgetRegistry() {
  if (gInstance == this) gInstance = nullptr;
}

MacOS_WidgetRegistry& MacOS_WidgetRegistry::instance() {
  if (!gInstance) throw RuntimeError(kNotInitialized);
  return *gInstance;
}

EventHandlerRef MacOS_WidgetRegistry::installHandler(EventTargetRef target,
                                                     std::span<const EventTypeSpec> types,
                                                     void* key) {
  EventHandlerRef handler = nullptr;
  checkOSStatus(InstallEventHandler(target, handleCarbonEvent, types, key, &handler));
  return handler;
}

void MacOS_WidgetRegistry::addWidget(const void* key, UIWidget& widget) {
  std::shared_ptr<WidgetList>& widgets = targets_[key];
  if (!widgets) widgets = std::make_shared<WidgetList>();
  widgets->push_back(&widget);
}

void MacOS_WidgetRegistry::removeWidget(const void* key, UIWidget& widget) {
  const auto entry = targets_.find(key);
  if (entry == targets_.end()) return;
  WidgetList& widgets = *entry->second;
  if (const auto found = std::ranges::find(widgets, &widget); found != widgets.end())
    widgets.erase(found);
  if (widgets.empty()) targets_.erase(entry);
}

UIWidget* MacOS_WidgetRegistry::findFirstWidget(const void* key) const {
  const auto entry = targets_.find(key);
  return entry == targets_.end() ? nullptr : entry->second->front();
}

void MacOS_WidgetRegistry::handOver(const void* key, UIWidget& widget, UIWidget& owner) {
  removeWidget(key, widget);
  removeWidget(key, owner);
  addWidget(key, owner);
}

bool MacOS_WidgetRegistry::dispatchEvent(CarbonUIEvent& event, OSStatus& status) {
  status = eventNotHandledErr;
  const auto entry = targets_.find(event.getEventTarget());
  if (entry == targets_.end()) return false;

  const std::shared_ptr<WidgetList> widgets = entry->second;
  const bool isDisposal =
      event.getClass() == kEventClassControl && event.getKind() == kEventControlDispose;
  bool handled = false;
  for (size_t i = 0; i < widgets->size(); ++i) {
    UIWidget& widget = *(*widgets)[i];
    ElementBase& element = widget.getElement();

    // The widget of a removed element must still learn that its control is going.
    if (!element.isAlive() && !isDisposal) continue;
    const Ref<ElementBase> held(element.isAlive() ? &element : nullptr);
    status = eventNotHandledErr;
    handled = widget.handleEvent(event, status);
  }
  return handled;
}

OSStatus MacOS_WidgetRegistry::handleCarbonEvent(EventHandlerCallRef call, EventRef event,
                                                 void* key) {
  CarbonUIEvent wrapped(call, event, key, true);
  OSStatus status = eventNotHandledErr;
  if (gInstance && gInstance->dispatchEvent(wrapped, status)) return status;

  const HostCallbacks& host = MacOS_getHostCallbacks();
  if (wrapped.mayPassToHost() && host.handleEvent &&
      host.handleEvent({call, event, key}, host.userData, &status))
    return status;
  return wrapped.callNextHandler();
}

}  // namespace Wexel
