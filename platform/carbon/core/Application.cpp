/*
 * Handles the keys that no other target took: the menu handler is asked first, and otherwise the
 * key's characters are sent as a text input event that climbs from the keyboard focus.
 */
#include "platform/carbon/core/Application.h"

#include "platform/carbon/core/Event.h"
#include "platform/carbon/windows/Desktop.h"
#include "platform/carbon/windows/Window.h"

namespace carbon {

Application& Application::instance() {
  static Application& application = *create<Application>();
  return application;
}

OSStatus Application::handleStandardEvent(Event& event) {
  // The text event sent below can climb back to here; it is declined like all else but key downs
  // and repeats, so it goes round only once.
  if (!event.is(kEventClassKeyboard, kEventRawKeyDown) &&
      !event.is(kEventClassKeyboard, kEventRawKeyRepeat))
    return eventNotHandledErr;
  if (menuShortcutHandler && menuShortcutHandler(event)) return noErr;

  const QString text = event.text(kEventParamKeyUnicodes);
  if (text.isEmpty()) return eventNotHandledErr;
  const OwnedEvent typed = CreateEvent(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent);
  typed->setText(kEventParamTextInputSendText, text)
      .set(kEventParamTextInputSendKeyboardEvent, typeEventRef, &event);
  return userFocusTarget().sendUpwards(*typed);
}

Target& userFocusTarget() {
  Window* window = Desktop::instance().userFocusWindow();
  if (!window) return Application::instance();
  View* focus = window->focus();
  // A hidden or disabled focus gets no keys; its window does.
  if (focus && focus->isVisible() && focus->isEnabled()) return *focus;
  return *window;
}

}  // namespace carbon

EventTargetRef GetApplicationEventTarget() { return &carbon::Application::instance(); }
