/*
 * Converts Qt key events to Carbon key codes and typed characters, and codes back to Qt keys.
 * Printable keys are found by their position in strings, other keys in a table of named keys. The
 * order of the lookups matters, because one Qt key can stand for a main key or a keypad key, and
 * the keypad modifier tells which.
 */
#include "platform/carbon/input/KeyCodes.h"

#include <QKeyEvent>
#include <algorithm>
#include <string_view>

#include "platform/carbon/Input.h"

namespace carbon {
namespace {

using namespace std::string_view_literals;

// Indexed by key code; a key that types no printable character has a NUL.
constexpr auto kPlainKeys = "ASDFHGZXCV\0BQWERYT123465=97-80]OU[IP\0LJ'K;\\,/NM.\0 `"sv;
// Lines up with kPlainKeys: '1' and '!' are both at 18, the code of that key. The sv suffix keeps
// the NULs inside the strings from ending them.
constexpr auto kShiftedKeys = "ASDFHGZXCV\0BQWERYT!@#$^%+(&_*)}OU{IP\0LJ\"K:|<?NM>\0 ~"sv;

constexpr uint32_t kFirstKeypadCode = 65;
constexpr auto kKeypadKeys = ".\0*\0+\0\0\0\0\0/\0\0-\0\0=01234567\00089"sv;
// '0' is at 17 and '9' at 27, giving 82 and 92. Checking both ends also catches a slip in the gap
// between '7' and '8'.
static_assert(kFirstKeypadCode + kKeypadKeys.find('0') == kVK_ANSI_Keypad0);
static_assert(kFirstKeypadCode + kKeypadKeys.find('9') == kVK_ANSI_Keypad9);

// What a keypad key types when Num Lock is off, or Shift is held, beside what it types otherwise.
struct KeypadKey {
  Qt::Key editingKey;
  char character;
};

constexpr KeypadKey kKeypadEditingKeys[] = {
    {Qt::Key_Insert, '0'}, {Qt::Key_End, '1'},    {Qt::Key_Down, '2'},   {Qt::Key_PageDown, '3'},
    {Qt::Key_Left, '4'},   {Qt::Key_Clear, '5'},  {Qt::Key_Right, '6'},  {Qt::Key_Home, '7'},
    {Qt::Key_Up, '8'},     {Qt::Key_PageUp, '9'}, {Qt::Key_Delete, '.'},
};

struct NamedKey {
  Qt::Key key;
  uint32_t code;
  char16_t character;
};

constexpr char16_t kFunctionKeyCharacter = 0x10;

// Where two keys share a code, the first is the one keyOfVirtualCode returns: Tab before Backtab,
// Insert before Help.
constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Return, kVK_Return, u'\r'},
    {Qt::Key_Enter, kVK_ANSI_KeypadEnter, u'\r'},
    {Qt::Key_Tab, kVK_Tab, u'\t'},
    {Qt::Key_Backtab, kVK_Tab, u'\t'},
    {Qt::Key_Backspace, kVK_Delete, u'\b'},
    {Qt::Key_Escape, kVK_Escape, 0x1B},
    {Qt::Key_Delete, kVK_ForwardDelete, 0x7F},
    {Qt::Key_Home, kVK_Home, 0x01},
    {Qt::Key_End, kVK_End, 0x04},
    {Qt::Key_PageUp, kVK_PageUp, 0x0B},
    {Qt::Key_PageDown, kVK_PageDown, 0x0C},
    {Qt::Key_Left, kVK_LeftArrow, 0x1C},
    {Qt::Key_Right, kVK_RightArrow, 0x1D},
    {Qt::Key_Up, kVK_UpArrow, 0x1E},
    {Qt::Key_Down, kVK_DownArrow, 0x1F},
    {Qt::Key_Insert, kVK_Help, 0x05},
    {Qt::Key_Help, kVK_Help, 0x05},
    {Qt::Key_NumLock, kVK_ANSI_KeypadClear, kFunctionKeyCharacter},
    {Qt::Key_Print, kVK_F13, kFunctionKeyCharacter},
    {Qt::Key_ScrollLock, kVK_F14, kFunctionKeyCharacter},
    {Qt::Key_Pause, kVK_F15, kFunctionKeyCharacter},
    {Qt::Key_F1, kVK_F1, kFunctionKeyCharacter},
    {Qt::Key_F2, kVK_F2, kFunctionKeyCharacter},
    {Qt::Key_F3, kVK_F3, kFunctionKeyCharacter},
    {Qt::Key_F4, kVK_F4, kFunctionKeyCharacter},
    {Qt::Key_F5, kVK_F5, kFunctionKeyCharacter},
    {Qt::Key_F6, kVK_F6, kFunctionKeyCharacter},
    {Qt::Key_F7, kVK_F7, kFunctionKeyCharacter},
    {Qt::Key_F8, kVK_F8, kFunctionKeyCharacter},
    {Qt::Key_F9, kVK_F9, kFunctionKeyCharacter},
    {Qt::Key_F10, kVK_F10, kFunctionKeyCharacter},
    {Qt::Key_F11, kVK_F11, kFunctionKeyCharacter},
    {Qt::Key_F12, kVK_F12, kFunctionKeyCharacter},
};

constexpr Qt::Key kModifierKeys[] = {Qt::Key_Shift,   Qt::Key_Control, Qt::Key_Alt,
                                     Qt::Key_AltGr,   Qt::Key_Meta,    Qt::Key_Super_L,
                                     Qt::Key_Super_R, Qt::Key_CapsLock};

const NamedKey* findNamedKey(const QKeyEvent& key) {
  const auto* found = std::ranges::find(kNamedKeys, key.key(), &NamedKey::key);
  return found == std::end(kNamedKeys) ? nullptr : found;
}

bool isPrintableAscii(int key) { return key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde; }

}  // namespace

uint32_t virtualKeyCode(const QKeyEvent& key) {
  // A keypad key keeps its code whatever Num Lock and Shift make it type, so that it is released
  // as the key that went down.
  if (key.modifiers() & Qt::KeypadModifier) {
    // Has to run before the named keys. Keypad 7 without Num Lock arrives as Key_Home; here it
    // becomes '7', at 24, so code 89, where the named table would give kVK_Home.
    const auto* editing = std::ranges::find(kKeypadEditingKeys, key.key(), &KeypadKey::editingKey);
    if (editing != std::end(kKeypadEditingKeys))
      return kFirstKeypadCode + kKeypadKeys.find(editing->character);
  }
  if (const NamedKey* named = findNamedKey(key)) return named->code;
  // Also ensures that the key fits the char it is cast to below.
  if (!isPrintableAscii(key.key())) return kVK_Unknown;

  const char character = static_cast<char>(key.key());
  // A '1' with the keypad modifier gives 65 + 18 = 83; without it, the search below gives 18.
  if (const size_t at = kKeypadKeys.find(character);
      key.modifiers() & Qt::KeypadModifier && at != std::string_view::npos)
    return kFirstKeypadCode + at;
  // A failed find gives npos, the largest size_t, so the minimum picks the string that has the
  // character, or kVK_Unknown if neither does. That needs kVK_Unknown to be greater than the
  // positions in both strings.
  return std::min<size_t>({kPlainKeys.find(character), kShiftedKeys.find(character), kVK_Unknown});
}

Qt::Key keyOfVirtualCode(uint32_t code) {
  const auto* named = std::ranges::find(kNamedKeys, code, &NamedKey::code);
  if (named != std::end(kNamedKeys)) return named->key;

  const bool onKeypad = code >= kFirstKeypadCode;
  const std::string_view keys = onKeypad ? kKeypadKeys : kPlainKeys;
  const size_t at = onKeypad ? code - kFirstKeypadCode : code;
  // Gaps and codes past the end have no Qt key: 66 is position 1 on the keypad, a NUL.
  return at < keys.size() && keys[at] ? Qt::Key(keys[at]) : Qt::Key_unknown;
}

QString typedText(const QKeyEvent& key) {
  if (const NamedKey* named = findNamedKey(key)) return QChar(named->character);
  // With Control held, Qt's text for a letter is a control character, so the letter comes from the
  // key instead. Qt's letter keys are upper case, hence the lowering: Ctrl+C and Ctrl+Shift+C both
  // type "c".
  if (key.modifiers() & Qt::ControlModifier && isPrintableAscii(key.key()))
    return QChar(key.key()).toLower();
  return key.text();
}

bool isModifierKey(const QKeyEvent& key) {
  // Num Lock is not in the list, so it is sent as an ordinary key with a code, unlike Caps Lock.
  return std::ranges::count(kModifierKeys, key.key()) > 0;
}

}  // namespace carbon
