/*
 * Types, clicks and pastes into a text view and compares the text and the selection of its engine.
 * Each test starts with `make`, which builds the view, fills it and gives it the focus; without
 * that the robot's keys would not reach it. Offsets count UTF-16 units, so a character outside the
 * basic plane takes two.
 */
#include "platform/carbon/TextView.h"

#include "Scene.h"

namespace {

using Range = std::pair<TXNOffset, TXNOffset>;

class TextViewTest : public Scene {
 protected:
  void make(TXNFrameOptions options, std::u16string_view initial) {
    HITextViewCreate(options, &view);
    HIViewAddSubview(content, view);
    const HIRect frame = CGRectMake(10, 10, 200, 60);
    HIViewSetFrame(view, &frame);
    engine = HITextViewGetTXNObject(view);
    TXNSetData(engine, initial);
    show();
    // The caret is then at the end of the text, which the first key presses of the tests rely on.
    SetKeyboardFocus(window, view, kControlFocusNextPart);
  }

  void press(std::initializer_list<const char*> keys) {
    for (const char* key : keys) robot::pressKey(window, key);
    robot::settle();
  }

  std::u16string text() const {
    std::u16string data;
    TXNGetData(engine, &data);
    return data;
  }

  Range selection() const {
    Range range;
    TXNGetSelection(engine, &range.first, &range.second);
    return range;
  }

  HIViewRef view = nullptr;
  TXNObject engine = nullptr;
};

TEST_F(TextViewTest, OffsetsCountTheUnitsOfTheText) {
  make(kTXNAlwaysWrapAtViewEdgeMask, u"a\u00a0b\r\nc\rd\ufdd0\U0001F600");
  EXPECT_EQ(text(), u"a\u00a0b\nc\nd\ufdd0\U0001F600");
  press({"Shift+Left"});
  // The line ends became single units, so the text has 10, and one step back covers both units of
  // the last character.
  EXPECT_EQ(selection(), Range(8, 10));
  TXNSetSelection(engine, 4, kTXNEndOffset);
  press({"X"});
  EXPECT_EQ(text(), u"a\u00a0b\nx");
}

TEST_F(TextViewTest, CommandKeysMoveAndSelectButNeverEdit) {
  make(kTXNSingleLineOnlyMask, u"one two three");
  press({"Ctrl+Left", "Ctrl+Shift+Left"});
  // The first word step goes from 13 to 8, the start of "three", and the second extends to 4, the
  // start of "two".
  EXPECT_EQ(selection(), Range(4, 8));
  press({"Ctrl+Backspace", "Ctrl+K", "Alt+K", "Return", "Tab", "Esc", "F1", "Ctrl+A"});
  EXPECT_EQ(text(), u"one two three");
  EXPECT_EQ(selection(), Range(0, 13));
}

TEST_F(TextViewTest, ADoubleClickSelectsAWordAndAPastedTextStaysOnItsLine) {
  make(kTXNSingleLineOnlyMask, u"one\ntwo");
  robot::doubleClick(window, robot::pointIn(view, {8, 30}));
  robot::settle();
  EXPECT_EQ(selection(), Range(0, 3));
  press({"Ctrl+A"});
  EXPECT_EQ(TXNCut(engine), noErr);
  EXPECT_EQ(TXNPaste(engine), noErr);
  // The line break set as data was kept, but pasting turns it into a space.
  EXPECT_EQ(text(), u"one two");
}

TEST_F(TextViewTest, ComposedTextJoinsTheTextOnlyOnceConfirmed) {
  make(kTXNSingleLineOnlyMask, u"a");
  TXNClearCountForActionType(engine);
  const HIRect area = CGRectMake(10, 10, 200, 60);
  const int white = robot::countPixels(window, area, 0xffffff);
  robot::inputText(window, "mmm", false);
  robot::settle();
  // It starts at 1, so the check for 0 passes only if the call writes the count.
  uint32_t changes = 1;
  TXNGetCountForActionType(engine, &changes);
  EXPECT_EQ(changes, 0u);
  // The unconfirmed letters are drawn nevertheless: over 100 pixels stop being white.
  EXPECT_LT(robot::countPixels(window, area, 0xffffff), white - 100);

  robot::inputText(window, "é", true);
  robot::settle();
  EXPECT_EQ(text(), u"aé");
}

TEST_F(TextViewTest, ConcealedTextIsErasedByCharacterAndNeverCopied) {
  make(kTXNSingleLineOnlyMask, u"x\U0001F600");
  TXNEchoMode(engine, u'*');
  // One Backspace removes both units of the last character and leaves "x".
  press({"Backspace", "Ctrl+A"});
  EXPECT_EQ(TXNCopy(engine), kTXNDisabledFunctionalityErr);
  // A refused cut also leaves the text in place.
  EXPECT_EQ(TXNCut(engine), kTXNDisabledFunctionalityErr);
  EXPECT_EQ(text(), u"x");
}

}  // namespace
