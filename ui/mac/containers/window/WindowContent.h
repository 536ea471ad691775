#pragma once

#include "platform/carbon/Views.h"
#include "ui/mac/containers/events/CarbonUIEvent.h"

namespace Wexel {

class MacOS_WindowWidget;

// The content view of a window's widget. It turns the mouse over the bare window into the window
// element's events, and passes on the root view's drawing.
class WindowContent {
 public:
  WindowContent(MacOS_WindowWidget& widget, HIViewRef view);
  ~WindowContent() { detach(); }
  WindowContent(const WindowContent&) = delete;
  WindowContent& operator=(const WindowContent&) = delete;

  // Null once detached, which also happens when the view is disposed.
  HIViewRef getView() const { return view_; }
  void detach();

 private:
  static OSStatus contentViewHandler(EventHandlerCallRef call, EventRef event, void* content);
  static OSStatus rootViewHandler(EventHandlerCallRef call, EventRef event, void* content);

  void handleEvent(EventRef event);
  void handleContentTracking(EventRef event);
  void handleContentHit();
  void handleContentMouse(EventRef event);

  MacOS_WindowWidget& widget_;
  HIViewRef view_;
  EventHandlerRef contentHandler_ = nullptr;
  EventHandlerRef rootHandler_ = nullptr;
  HIViewTrackingAreaRef trackingArea_ = nullptr;
};

}  // namespace Wexel
