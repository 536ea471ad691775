// What KeyState knows about the keys of the US layout.

#include <algorithm>
#include <string_view>

#include "ui/events/KeyState.h"

namespace Wexel {
namespace {

constexpr bool kByName = true;

struct Key {
  int32_t code;
  const char* name;
  std::u16string_view characters;  // what it types, with and without shift
  bool isIdentifiedByName = false;
};

// In the order of the codes.
// clang-format off
constexpr Key kKeys[] = {
    {0, "A", u"Aa"}, {1, "S", u"Ss"}, {2, "D", u"Dd"}, {3, "F", u"Ff"}, {4, "H", u"Hh"},
    {5, "G", u"Gg"}, {6, "Z", u"Zz"}, {7, "X", u"Xx"}, {8, "C", u"Cc"}, {9, "V", u"Vv"},
    {11, "B", u"Bb"}, {12, "Q", u"Qq"}, {13, "W", u"Ww"}, {14, "E", u"Ee"}, {15, "R", u"Rr"},
    {16, "Y", u"Yy"}, {17, "T", u"Tt"}, {18, "1", u"1!"}, {19, "2", u"2@"}, {20, "3", u"3#"},
    {21, "4", u"4$"}, {22, "6", u"6^"}, {23, "5", u"5%"}, {24, "Equal", u"=+"}, {25, "9", u"9("},
    {26, "7", u"7&"}, {27, "Minus", u"-_"}, {28, "8", u"8*"}, {29, "0", u"0)"},
    {30, "RightBracket", u"]}"}, {31, "O", u"Oo"}, {32, "U", u"Uu"}, {33, "LeftBracket", u"[{"},
    {34, "I", u"Ii"}, {35, "P", u"Pp"}, {36, "Enter", u"\r", kByName}, {37, "L", u"Ll"},
    {38, "J", u"Jj"}, {39, "Apostrophe", u"'\""}, {40, "K", u"Kk"}, {41, "Semicolon", u";:"},
    {42, "Backslash", u"\\|"}, {43, "Comma", u",<"}, {44, "Slash", u"/?"}, {45, "N", u"Nn"},
    {46, "M", u"Mm"}, {47, "Period", u".>"}, {48, "Tab", u"\t"}, {49, "Space", u" "},
    {50, "Accent", u"`~"}, {51, "Backspace", u"\b"}, {53, "Escape", u"\x1B"},
    {55, "Meta", u"", kByName}, {56, "Shift", u"", kByName}, {57, "CapsLock", u"", kByName},
    {58, "Alt", u"", kByName}, {59, "Control", u"", kByName}, {65, "Decimal", u""},
    {67, "Multiply", u""}, {69, "Plus", u""}, {71, "Num Lock", u"", kByName}, {75, "Divide", u""},
    {76, "Enter", u""}, {78, "Minus", u""}, {81, "Equal", u""}, {82, "0", u""}, {83, "1", u""},
    {84, "2", u""}, {85, "3", u""}, {86, "4", u""}, {87, "5", u""}, {88, "6", u""}, {89, "7", u""},
    {91, "8", u""}, {92, "9", u""}, {96, "F5", u"", kByName}, {97, "F6", u"", kByName},
    {98, "F7", u"", kByName}, {99, "F3", u"", kByName}, {100, "F8", u"", kByName},
    {101, "F9", u"", kByName}, {103, "F11", u"", kByName}, {105, "PrintScreen", u"", kByName},
    {107, "ScrollLock", u"", kByName}, {109, "F10", u"", kByName}, {111, "F12", u"", kByName},
    {113, "Pause", u"", kByName}, {114, "Help", u"", kByName}, {115, "Home", u"", kByName},
    {116, "PageUp", u"", kByName}, {117, "Delete", u"\x7F"}, {118, "F4", u"", kByName},
    {119, "End", u"", kByName}, {120, "F2", u"", kByName}, {121, "PageDown", u"", kByName},
    {122, "F1", u"", kByName}, {123, "Left", u"", kByName}, {124, "Right", u"", kByName},
    {125, "Down", u"", kByName}, {126, "Up", u"", kByName},
};
// clang-format on

template <class Predicate>
const Key* findKey(Predicate matches) {
  const Key* key = std::ranges::find_if(kKeys, matches);
  return key == std::end(kKeys) ? nullptr : key;
}

const Key* keyWithCode(int32_t code) {
  return findKey([&](const Key& key) { return key.code == code; });
}

}  // namespace

KtCore::String KeyState::getKeyName(int32_t keyCode) {
  const Key* key = keyWithCode(keyCode);
  return key ? key->name : "";
}

int32_t KeyState::findKeyCode(const KtCore::String& name) {
  const Key* found = findKey([&](const Key& key) { return name.ucmp(key.name) == 0; });
  return found ? found->code : KeyCode::kNone;
}

int32_t KeyState::keyCodeForChar(char16_t character) {
  const Key* found = findKey(
      [&](const Key& key) { return key.characters.find(character) != std::u16string_view::npos; });
  return found ? found->code : KeyCode::kNone;
}

char16_t KeyState::charForKeyCode(int32_t keyCode) {
  const Key* key = keyWithCode(keyCode);
  return key && !key->characters.empty() ? std::ranges::min(key->characters) : u'\0';
}

bool KeyState::isIdentifiedByName(int32_t keyCode) {
  const Key* key = keyWithCode(keyCode);
  return key && key->isIdentifiedByName;
}

}  // namespace Wexel
