#include "ui/mac/containers/events/KeyboardInput.h"

#include <algorithm>

#include "ui/core/widget/UIWidget.h"
#include "ui/events/EventNotifiers.h"
#include "ui/mac/containers/events/SlowHandlerWatch.h"
#include "ui/mac/containers/support/EventParameters.h"

namespace Wexel {
namespace {

// The type of the direct object that marks a key event as offered to the script listeners.
constexpr EventParamType kOfferedMark = 'why?';

struct SidedModifier {
  int32_t keyCode;
  uint32_t modifier;
  uint32_t rightSide;
};

constexpr SidedModifier kSidedModifiers[] = {
    {kVK_Shift, KeyModifier::kShift, rightShiftKey},
    {kVK_Control, KeyModifier::kControl, rightControlKey},
    {kVK_Option, KeyModifier::kOption, rightOptionKey},
};

constexpr int32_t kModifierKeys[] = {kVK_Command, kVK_Shift,   kVK_CapsLock,
                                     kVK_Option,  kVK_Control, kVK_Function};
constexpr int32_t kKeyCount = sizeof(KeyMap) * 8;

KeyState makeKeyState(EventRef key, char16_t character, KeyKind kind) {
  const auto code = MacOS_getEventParameter<int32_t>(key, kEventParamKeyCode, typeUInt32);
  const auto modifiers =
      MacOS_getEventParameter<uint32_t>(key, kEventParamKeyModifiers, typeUInt32);
  return {code,
          character,
          MacOS_toKeyModifierState(modifiers).getBits(),
          MacOS_toKeyModeState(modifiers).getBits(),
          kind,
          MacOS_getKeyLocation(code, MacOS_currentKeyModifierState())};
}

KeyState keyStateFromText(EventRef event) {
  char16_t character = 0;
  const OSStatus status =
      GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, character);
  if (status == errDataSizeMismatch) return {};
  checkOSStatus(status);
  return makeKeyState(
      MacOS_getEventParameter<EventRef>(event, kEventParamTextInputSendKeyboardEvent, typeEventRef),
      character, KeyKind::kDown);
}

}  // namespace

KeyModifierState MacOS_toKeyModifierState(uint32_t modifiers) {
  return KeyModifierState((modifiers & shiftKey ? KeyModifier::kShift : 0) |
                          (modifiers & controlKey ? KeyModifier::kControl : 0) |
                          (modifiers & optionKey ? KeyModifier::kOption : 0) |
                          (modifiers & cmdKey ? KeyModifier::kCommand : 0));
}

KeyModeState MacOS_toKeyModeState(uint32_t modifiers) {
  return KeyModeState((modifiers & alphaLock ? KeyMode::kCapitalLock : 0) |
                      (modifiers & kEventKeyModifierNumLockMask ? KeyMode::kNumLock : 0));
}

KeyModifierState MacOS_currentKeyModifierState() {
  return MacOS_toKeyModifierState(GetCurrentKeyModifiers());
}

KeyModeState MacOS_currentKeyModeState() { return MacOS_toKeyModeState(GetCurrentKeyModifiers()); }

KeyLocation MacOS_getKeyLocation(int32_t keyCode, KeyModifierState modifiers) {
  for (const SidedModifier& key : kSidedModifiers) {
    if (keyCode == key.keyCode && modifiers.hasAny(key.modifier))
      return GetCurrentKeyModifiers() & key.rightSide ? KeyLocation::kRight : KeyLocation::kLeft;
  }
  const bool onKeypad =
      keyCode >= int32_t{kVK_ANSI_Keypad0} && keyCode <= int32_t{kVK_ANSI_Keypad9};
  return onKeypad ? KeyLocation::kNumpad : KeyLocation::kStandard;
}

bool MacOS_isKeyDown(const KeyMap& keys, int32_t keyCode) {
  return keyCode >= 0 && keyCode < kKeyCount && (keys[keyCode / 8] >> keyCode % 8 & 1) != 0;
}

int32_t MacOS_getSinglePressedKey() {
  const KeyMap keys = GetKeys();
  int32_t pressed = KeyCode::kNone;
  for (int32_t code = 0; code < kKeyCount; ++code) {
    if (!MacOS_isKeyDown(keys, code) || std::ranges::count(kModifierKeys, code) > 0) continue;
    if (pressed != KeyCode::kNone) return KeyCode::kNone;
    pressed = code;
  }
  return pressed;
}

KeyState MacOS_keyStateFromEvent(EventRef event) {
  const uint32_t kind = GetEventKind(event);
  if (GetEventClass(event) == kEventClassTextInput && kind == kEventTextInputUnicodeForKeyEvent)
    return keyStateFromText(event);
  if (GetEventClass(event) != kEventClassKeyboard) return {};

  const bool down = kind == kEventRawKeyDown || kind == kEventRawKeyRepeat;
  return makeKeyState(event,
                      MacOS_getEventParameter<uint8_t>(event, kEventParamKeyMacCharCodes, typeChar),
                      down ? KeyKind::kDown : KeyKind::kUp);
}

bool MacOS_notifyKeyboardEvent(EventRef event, UIWidget& widget) {
  if (MacOS_getEventParameterOr(event, kEventParamDirectObject, kOfferedMark, 0u) == 1)
    return false;
  checkOSStatus(SetEventParameter(event, kEventParamDirectObject, kOfferedMark, 1u));

  KeyState key = MacOS_keyStateFromEvent(event);
  key.setCharCode(KeyState::charForKeyCode(key.getKeyCode()));
  const SlowHandlerWatch watch;
  return KeyboardEventNotifier(key, &widget.getElement()).defaultPrevented();
}

}  // namespace Wexel
