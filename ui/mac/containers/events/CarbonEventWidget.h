#pragma once

#include "ui/core/widget/UIWidget.h"
#include "ui/mac/containers/events/CarbonUIEvent.h"

namespace Wexel {

// What every widget that hears the platform's events shares: those of views, of windows, and of
// the host library's tabs and documents. Each event that a widget's handler hears goes, with the
// element held, to the handler for its class below; a toolkit error thrown there goes to the
// element's trace, and the event then counts as not handled unless the handler had answered for it.
// Script handlers run under a SlowHandlerWatch.
class CarbonEventWidget : public UIWidget {
 public:
  using UIWidget::callHandler;
  Code callHandler(const String& callback, const Array& args, Variant& result,
                   Error* errors) override;

  bool handleEvent(UIEvent& event, OSStatus& status) override;
  bool callNextHandler(UIEvent& event, OSStatus& status) override;
  KeyState getKeyState(UIEvent& event) override;

 protected:
  using UIWidget::UIWidget;

  // Each answers the status of the event, and may throw. The event is handled when the status
  // says so, or when the handler answered for it (CarbonUIEvent::setAnswered).
  virtual OSStatus handleWindowEvent(CarbonUIEvent&) { return eventNotHandledErr; }
  virtual OSStatus handleControlEvent(CarbonUIEvent&) { return eventNotHandledErr; }
  virtual OSStatus handleCommand(CarbonUIEvent&) { return eventNotHandledErr; }
  virtual OSStatus handleTextInput(CarbonUIEvent&) { return eventNotHandledErr; }
  // A raw key goes to the script's keyboard listeners, and then on to the next handler unless one
  // of them consumed it.
  virtual OSStatus handleKeyboardEvent(CarbonUIEvent& event);
  // Every mouse event but the wheel's.
  virtual OSStatus handleMouseEvent(CarbonUIEvent&) { return eventNotHandledErr; }
  virtual OSStatus handleWheelEvent(CarbonUIEvent&) { return eventNotHandledErr; }
  // Events of a class that the platform does not define, such as a host library's own.
  virtual OSStatus handleOtherEvent(CarbonUIEvent&) { return eventNotHandledErr; }

 private:
  OSStatus dispatchByClass(CarbonUIEvent& event);
};

}  // namespace Wexel
