#include "ui/events/KeyState.h"

#include <span>

namespace Wexel {
namespace {

using KtCore::String;
using namespace KeyModifier;

struct KeyWord {
  const char* text;
  uint32_t bit;
};

// "oscmnd+" goes before "cmnd+", which it contains.
constexpr KeyWord kShortcutPrefixes[] = {
    {"alt+", kOption},   {"oscmnd+", kCommand}, {"cmd+", kCommand}, {"cmnd+", kCommand},
    {"ctrl+", kControl}, {"option+", kOption},  {"shift+", kShift},
};
constexpr KeyWord kModeWords[] = {{"capslock", KeyMode::kCapitalLock},
                                  {"numlock", KeyMode::kNumLock}};
constexpr KeyWord kModifierWords[] = {
    {"alt", kOption},  {"shift", kShift},  {"control", kControl},
    {"win", kCommand}, {"meta", kCommand},
};

struct ShortcutWord {
  uint32_t bit;
  const char* plain;
  const char* localizable;
};

constexpr ShortcutWord kShortcutWords[] = {
    {kCommand, "Cmd", "$$$/LZ/Faldra/UI/MenuShortcutCmd=Cmd"},
    {kShift, "Shift", "$$$/LZ/Faldra/UI/MenuShortcutShift=Shift"},
    {kControl, "Ctrl", "$$$/LZ/Faldra/UI/MenuShortcutCtrl=Ctrl"},
    {kOption, "Opt", "$$$/LZ/Faldra/UI/MenuShortcutOption=Opt"},
};

// Cuts the first occurrence of each word out of `text` and answers the bits of those found.
uint32_t extractWords(String& text, std::span<const KeyWord> words) {
  uint32_t bits = 0;
  for (const KeyWord& word : words) {
    const String wanted = word.text;
    const int32_t at = text.find(wanted);
    if (at == String::kNotFound) continue;
    text = text.substr(0, at) + text.substr(at + wanted.length());
    bits |= word.bit;
  }
  return bits;
}

}  // namespace

KeyState::KeyState(int32_t keyCode, char16_t charCode, uint32_t modifiers, uint32_t modes,
                   KeyKind kind, KeyLocation location)
    : keyCode_(keyCode),
      charCode_(charCode),
      modifiers_(modifiers),
      modes_(modes),
      kind_(kind),
      location_(location) {}

void KeyState::parseModifierList(const String& text, uint32_t& modes, uint32_t& modifiers) {
  String rest = text.toLower();
  modes |= extractWords(rest, kModeWords);
  modifiers |= extractWords(rest, kModifierWords);
}

bool KeyState::parseShortcut(const String& text) {
  String key = text.toLower();
  const uint32_t modifiers = extractWords(key, kShortcutPrefixes);
  keyCode_ = key.length() == 1 ? keyCodeForChar(key[0]) : findKeyCode(key);
  charCode_ = 0;
  if (!hasKey()) return false;
  modifiers_.setBits(modifiers);
  return true;
}

String KeyState::getShortcutText(bool localized) const {
  String text;
  for (const ShortcutWord& word : kShortcutWords) {
    if (hasModifier(word.bit))
      text += String(localized ? word.localizable : word.plain).localize() + "+";
  }
  const String name = getKeyName();
  return text + (name.empty() ? "?" : name);
}

String KeyState::getKindName() const {
  switch (kind_) {
    case KeyKind::kDown: return "keydown";
    case KeyKind::kUp: return "keyup";
    default: return {};
  }
}

bool KeyState::operator==(const KeyState& other) const {
  return keyCode_ == other.keyCode_ && modifiersEqual(other.getModifiers());
}

String KeyState::toString() const {
  return String::print("Key:%s %ls %ls", getKeyName(), modifiers_.toString(), modes_.toString());
}

}  // namespace Wexel
