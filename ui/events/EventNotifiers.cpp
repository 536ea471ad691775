#include "ui/events/EventNotifiers.h"

#include "ui/core/element/ElementBase.h"
#include "ui/events/W3CKeyboardEventObject.h"
#include "ui/events/W3CMouseEventObject.h"

namespace Wexel {
namespace {

// Answers whether a listener prevented the default.
bool dispatchOnce(const Ref<WlEventObject>& event, const Ref<ElementBase>& element) {
  Variant ignored;
  ignoreCode(element->dispatchEvent(*event, ignored),
             "only whether a listener prevented the default is asked");
  event->invalidate();
  return event->isDefaultPrevented();
}

}  // namespace

MouseEventNotifier::MouseEventNotifier(const MouseState& state, KeyModifierState modifiers,
                                       KeyModeState modes) {
  auto* element = dynamic_cast<ElementBase*>(state.target.get());
  if (!element || !element->isAlive() || state.getTypeName().empty()) return;

  const EventFlags flags = {.bubbles = true, .cancelable = state.type != MouseEventType::kMove};
  defaultPrevented_ = dispatchOnce(
      makeRef<W3CMouseEventObject>(state, modifiers, modes, flags, element, state.detail), element);
}

KeyboardEventNotifier::KeyboardEventNotifier(const KeyState& state, ElementBase* element) {
  if (!element || !element->isAlive() || state.getKindName().empty()) return;
  defaultPrevented_ = dispatchOnce(
      makeRef<W3CKeyboardEventObject>(state, element, kBubblingAndCancelable), element);
}

}  // namespace Wexel
