/*
 * Holds one shared record of mouse and keyboard, which note() updates from events and the global
 * getters read. Modifier keys are stored as flags, and GetKeys turns them into key bits when
 * asked.
 */
#include "platform/carbon/input/InputState.h"

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/core/Event.h"

namespace carbon {
namespace {

void setKey(KeyMap& keys, uint32_t code, bool held) {
  // Eight keys share a byte, so code 10 is bit 2 of byte 1. Codes beyond the map are ignored.
  if (code >= keys.size() * 8) return;
  const uint8_t bit = 1 << code % 8;
  keys[code / 8] = held ? keys[code / 8] | bit : keys[code / 8] & ~bit;
}

}  // namespace

InputState& InputState::current() {
  static InputState state;
  return state;
}

void InputState::note(Event& event) {
  if (event.eventClass() != kEventClassMouse && event.eventClass() != kEventClassKeyboard) return;
  GetEventParameter(&event, kEventParamKeyModifiers, typeUInt32, modifiers);
  GetEventParameter(&event, kEventParamMouseChord, typeUInt32, buttons);
  // Key events from InputTranslator carry no location, so the last known one stays.
  if (HIPoint at; GetEventParameter(&event, kEventParamMouseLocation, typeHIPoint, at) == noErr)
    mouse = toQt(at);
  if (uint32_t code = 0; GetEventParameter(&event, kEventParamKeyCode, typeUInt32, code) == noErr)
    setKey(keys, code, event.kind() != kEventRawKeyUp);
}

void InputState::releaseKeys() {
  keys = {};
  // Locks stay on without a key being held, so they survive.
  modifiers &= alphaLock | kEventKeyModifierNumLockMask;
}

}  // namespace carbon

using carbon::InputState;

KeyMap GetKeys() {
  const InputState& state = InputState::current();
  // A copy, so the modifier bits set or cleared below do not reach the stored keys.
  KeyMap keys = state.keys;
  carbon::setKey(keys, kVK_Command, state.modifiers & cmdKey);
  carbon::setKey(keys, kVK_Shift, state.modifiers & shiftKey);
  carbon::setKey(keys, kVK_CapsLock, state.modifiers & alphaLock);
  carbon::setKey(keys, kVK_Option, state.modifiers & optionKey);
  carbon::setKey(keys, kVK_Control, state.modifiers & controlKey);
  return keys;
}

uint32_t GetCurrentKeyModifiers() { return InputState::current().modifiers; }

uint32_t GetCurrentEventButtonState() { return InputState::current().buttons; }

QDPoint GetGlobalMouse() { return carbon::toQDPoint(InputState::current().mouse); }
