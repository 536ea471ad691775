#pragma once

#include "ui/events/KeyCodes.h"
#include "ui/events/KeyModifierState.h"

namespace Wexel {

enum class KeyKind { kNone = -1, kDown = 0, kUp = 1 };

// Scripts may store any other number as well.
enum class KeyLocation : int32_t { kNone = -1, kStandard = 0, kLeft = 1, kRight = 2, kNumpad = 3 };

// One key event, or one shortcut: a key with the modifiers held.
class KeyState {
 public:
  KeyState() = default;
  KeyState(int32_t keyCode, char16_t charCode, uint32_t modifiers, uint32_t modes, KeyKind kind,
           KeyLocation location);

  // The keys of the US layout. What is unknown gives the empty text, KeyCode::kNone or 0. Where
  // several answers fit the lowest wins: the main row before the keypad, and "!" before "1".
  static KtCore::String getKeyName(int32_t keyCode);
  static int32_t findKeyCode(const KtCore::String& name);  // ignores case
  static int32_t keyCodeForChar(char16_t character);
  static char16_t charForKeyCode(int32_t keyCode);

  // Whether events identify the key by its name rather than by its character.
  static bool isIdentifiedByName(int32_t keyCode);

  // Adds the keys that a text such as "Control Shift CapsLock" mentions.
  static void parseModifierList(const KtCore::String& text, uint32_t& modes, uint32_t& modifiers);

  // Takes a text such as "Cmd+Shift+S". False when it names no key; the modifiers then stay.
  bool parseShortcut(const KtCore::String& text);
  KtCore::String getShortcutText(bool localized) const;

  bool hasKey() const { return keyCode_ != KeyCode::kNone; }
  int32_t getKeyCode() const { return keyCode_; }
  KtCore::String getKeyName() const { return getKeyName(keyCode_); }
  char16_t getCharCode() const { return charCode_; }
  void setCharCode(char16_t character) { charCode_ = character; }
  KeyKind getKind() const { return kind_; }
  KtCore::String getKindName() const;  // the event type, or empty
  KeyLocation getLocation() const { return location_; }

  uint32_t getModifiers() const { return modifiers_.getBits(); }
  bool noModifiers() const { return modifiers_.isEmpty(); }
  bool hasModifier(uint32_t mask) const { return modifiers_.hasAny(mask); }
  bool modifiersEqual(uint32_t bits) const { return modifiers_.equals(bits); }
  bool isShiftOnly() const { return modifiers_.isShiftOnly(); }
  bool isControlOnly() const { return modifiers_.isControlOnly(); }
  bool isOptionOnly() const { return modifiers_.isOptionOnly(); }
  bool isCommandOnly() const { return modifiers_.isCommandOnly(); }
  bool isAltOnly() const { return modifiers_.isAltOnly(); }
  bool isMetaOnly() const { return modifiers_.isMetaOnly(); }
  bool isShortcutModifierOnly() const { return modifiers_.isShortcutModifierOnly(); }

  uint32_t getModes() const { return modes_.getBits(); }
  bool isCapitalLockOnly() const { return modes_.isCapitalLockOnly(); }
  bool isNumLockOnly() const { return modes_.isNumLockOnly(); }

  // The same key with the same modifiers, whatever else differs.
  bool operator==(const KeyState& other) const;

  KtCore::String toString() const;

 private:
  int32_t keyCode_ = KeyCode::kNone;
  char16_t charCode_ = 0;
  KeyModifierState modifiers_;
  KeyModeState modes_;
  KeyKind kind_ = KeyKind::kNone;
  KeyLocation location_ = KeyLocation::kNone;
};

}  // namespace Wexel
