/*
 * Checks how shortcut texts turn into key codes and modifiers and back into text, and how codes,
 * names and characters map to one another. The table cases parse a text, compare the whole state
 * and print it again; the failure cases parse over an earlier shortcut to show what remains of it.
 */
#include "ui/events/KeyState.h"

#include <gtest/gtest.h>

namespace Wexel {
namespace {

using namespace KeyModifier;

TEST(KeyState, ParsesAndPrintsShortcuts) {
  // A plus can be a separator or the key itself: "+" alone is the Equal key, and "Alt++" is that
  // key with Option. Modifiers print in a fixed order whatever order they were typed in.
  const struct {
    const char* text;
    int32_t keyCode;
    uint32_t modifiers;
    const char* printed;
  } cases[] = {
      {"cmd+shift+s", 1, kCommand | kShift, "Cmd+Shift+S"},
      {"Ctrl+F5", 96, kControl, "Ctrl+F5"},
      {"+", 24, 0, "Equal"},
      {"Alt++", 24, kOption, "Opt+Equal"},
      {"shift+Num Lock", 71, kShift, "Shift+Num Lock"},
      {"Option+Ctrl+OSCmnd+enter", 36, kCommand | kControl | kOption, "Cmd+Ctrl+Opt+Enter"},
  };
  for (const auto& [text, keyCode, modifiers, printed] : cases) {
    SCOPED_TRACE(text);
    KeyState key;
    ASSERT_TRUE(key.parseShortcut(text));
    EXPECT_EQ(key, KeyState(keyCode, u'?', modifiers, 0, KeyKind::kUp, KeyLocation::kLeft));
    EXPECT_EQ(key.getShortcutText(false), printed);
    EXPECT_EQ(key.getShortcutText(true), printed);
  }
}

TEST(KeyState, ShortcutWithoutAKeyLeavesTheModifiers) {
  // "Opt" is printed but not accepted as input, and a repeated modifier is refused.
  for (const char* text : {"", "cmd+", "F16", "Opt+S", "cmd+cmd+s", "é"}) {
    SCOPED_TRACE(text);
    KeyState key;
    key.parseShortcut("ctrl+a");
    EXPECT_FALSE(key.parseShortcut(text));
    // The failed parse drops the key but keeps the earlier Ctrl; even "cmd+" adds no Cmd.
    EXPECT_EQ(key.getShortcutText(false), "Ctrl+?");
  }
}

TEST(KeyState, LookupsPreferTheLowestAnswer) {
  EXPECT_EQ(KeyState::findKeyCode("pageup"), 116);
  EXPECT_EQ(KeyState::findKeyCode("Minus"), 27);
  EXPECT_EQ(KeyState::findKeyCode("1"), 18);
  // Key 18 carries both '!' and '1', and the lower character code wins: 0x21 before 0x31. On key
  // 19 the digit is the lower one, and 'A' comes before 'a'.
  EXPECT_EQ(KeyState::charForKeyCode(18), u'!');
  EXPECT_EQ(KeyState::charForKeyCode(19), u'2');
  EXPECT_EQ(KeyState::charForKeyCode(0), u'A');
  EXPECT_EQ(KeyState::charForKeyCode(KeyCode::kLeft), 0);
  EXPECT_EQ(KeyState::getKeyName(KeyCode::kNone), "");
  EXPECT_EQ(KeyState::getKeyName(-1), "");
}

TEST(KeyState, EveryPrintableAsciiCharacterHasAKey) {
  for (char16_t character = u' '; character <= u'~'; ++character) {
    EXPECT_NE(KeyState::keyCodeForChar(character), KeyCode::kNone) << static_cast<char>(character);
  }
  EXPECT_EQ(KeyState::keyCodeForChar(0), KeyCode::kNone);
  // A character whose low byte is 'a' must not be taken for 'a'.
  EXPECT_EQ(KeyState::keyCodeForChar(0x100 + u'a'), KeyCode::kNone);
}

}  // namespace
}  // namespace Wexel
