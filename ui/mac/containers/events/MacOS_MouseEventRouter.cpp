#include "ui/mac/containers/events/MacOS_MouseEventRouter.h"

#include "platform/carbon/Controls.h"
#include "platform/carbon/Views.h"
#include "platform/ktcore/ScopeGuard.h"
#include "platform/lifetime/Forever.h"
#include "ui/mac/containers/support/EventParameters.h"

namespace Wexel {
namespace {

constexpr EventTypeSpec kEventTypes[] = {
    {kEventClassWindow, kEventWindowDispose}, {kEventClassMouse, kEventMouseDown},
    {kEventClassMouse, kEventMouseUp},        {kEventClassMouse, kEventMouseMoved},
    {kEventClassMouse, kEventMouseDragged},   {kEventClassMouse, kEventMouseWheelMoved},
};

}  // namespace

MacOS_MouseEventRouter& MacOS_MouseEventRouter::instance() {
  // Never destroyed: a host may end the toolkit from a static destructor.
  static lifetime::Forever<MacOS_MouseEventRouter> router;
  return *router;
}

void MacOS_MouseEventRouter::addView(HIViewRef view) { addView(HIViewGetWindow(view), view); }

void MacOS_MouseEventRouter::removeView(HIViewRef view) { removeView(HIViewGetWindow(view), view); }

void MacOS_MouseEventRouter::owningWindowChanged(HIViewRef view, EventRef event) {
  const auto window = [event](EventParamName name) {
    return MacOS_getEventParameter<WindowRef>(event, name, typeWindowRef);
  };
  removeView(window(kEventParamControlOriginalOwningWindow), view);
  addView(window(kEventParamControlCurrentOwningWindow), view);
}

bool MacOS_MouseEventRouter::isRouting(HIViewRef view, EventRef event) const {
  const auto record = windows_.find(HIViewGetWindow(view));
  return event && record != windows_.end() && record->second.currentEvent == event;
}

void MacOS_MouseEventRouter::addView(WindowRef window, HIViewRef view) {
  if (!window) return;
  if (!windows_.contains(window)) {
    EventHandlerRef handler = nullptr;
    checkOSStatus(InstallEventHandler(GetWindowEventTarget(window), handleWindowEvent, kEventTypes,
                                      window, &handler));
    windows_[window].handler = handler;
  }
  windows_[window].views.insert(view);
}

void MacOS_MouseEventRouter::removeView(WindowRef window, HIViewRef view) {
  const auto record = windows_.find(window);
  if (record == windows_.end()) return;
  record->second.views.erase(view);
  if (record->second.views.empty()) removeWindow(window);
}

void MacOS_MouseEventRouter::removeWindow(WindowRef window) {
  if (const auto record = windows_.extract(window)) RemoveEventHandler(record.mapped().handler);
}

EventRef MacOS_MouseEventRouter::exchangeCurrentEvent(WindowRef window, EventRef event) {
  const auto record = windows_.find(window);
  return record == windows_.end() ? nullptr : std::exchange(record->second.currentEvent, event);
}

OSStatus MacOS_MouseEventRouter::handleWindowEvent(EventHandlerCallRef, EventRef event,
                                                   void* data) {
  const auto window = static_cast<WindowRef>(data);
  if (GetEventClass(event) == kEventClassMouse) return instance().routeMouseEvent(window, event);
  instance().removeWindow(window);
  return eventNotHandledErr;
}

// Nothing here throws, and any send may take the window's record away.
OSStatus MacOS_MouseEventRouter::routeMouseEvent(WindowRef window, EventRef event) {
  const auto part = MacOS_getEventParameterOr<WindowPartCode>(event, kEventParamWindowPartCode,
                                                              typeWindowPartCode, inStructure);
  ControlRef root = nullptr;
  if (part != inContent || GetRootControl(window, &root) != noErr) return eventNotHandledErr;

  const EventRef outer = exchangeCurrentEvent(window, event);
  const KtCore::ScopeGuard routed([&] { exchangeCurrentEvent(window, outer); });
  HIViewRef view = nullptr;
  HIViewGetViewForMouseEvent(root, event, &view);
  const auto record = windows_.find(window);
  if (record == windows_.end() || !record->second.views.contains(view)) return eventNotHandledErr;
  return MacOS_sendToView(view, CopyEvent(event).get());
}

}  // namespace Wexel
