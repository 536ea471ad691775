/*
 * Receives an element's Carbon events and sends them by event class to the matching handler.
 * `handleEvent` runs that dispatch inside `handleEventFor` and turns the outcome into a status and
 * a yes or no. Keyboard events that nobody takes go on to the next Carbon handler.
 */
#include "ui/mac/containers/events/CarbonEventWidget.h"

#include "ui/mac/containers/events/KeyboardInput.h"
#include "ui/mac/containers/events/SlowHandlerWatch.h"

namespace Wexel {

Code CarbonEventWidget::callHandler(const String& callback, const Array& args, Variant& result,
                                    Error* errors) {
  // Needs a name to last until the handler has returned or thrown; a temporary would end before
  // the call.
  const SlowHandlerWatch watch;
  return UIWidget::callHandler(callback, args, result, errors);
}

bool CarbonEventWidget::handleEvent(UIEvent& uiEvent, OSStatus& status) {
  CarbonUIEvent& event = CarbonUIEvent::from(uiEvent);
  status = handleEventFor(getElement(), [&] { return dispatchByClass(event); });
  // An event also counts as handled when it was answered during the dispatch, whatever the status
  // says.
  return status == noErr || event.isAnswered();
}

bool CarbonEventWidget::callNextHandler(UIEvent& event, OSStatus& status) {
  status = CarbonUIEvent::from(event).callNextHandler();
  // True even if the next handler reports an error; `status` carries the outcome.
  return true;
}

KeyState CarbonEventWidget::getKeyState(UIEvent& event) {
  return MacOS_keyStateFromEvent(CarbonUIEvent::from(event).getEventRef());
}

OSStatus CarbonEventWidget::handleKeyboardEvent(CarbonUIEvent& event) {
  return MacOS_notifyKeyboardEvent(event.getEventRef(), *this) ? noErr : event.callNextHandler();
}

OSStatus CarbonEventWidget::dispatchByClass(CarbonUIEvent& event) {
  switch (event.getClass()) {
    case kEventClassWindow: return handleWindowEvent(event);
    case kEventClassControl: return handleControlEvent(event);
    case kEventClassCommand: return handleCommand(event);
    case kEventClassTextInput: return handleTextInput(event);
    case kEventClassKeyboard: return handleKeyboardEvent(event);
    case kEventClassMouse:
      // The wheel shares its class with the other mouse events, so the kind has to tell them
      // apart.
      return event.getKind() == kEventMouseWheelMoved ? handleWheelEvent(event)
                                                      : handleMouseEvent(event);
    default: return handleOtherEvent(event);
  }
}

}  // namespace Wexel
