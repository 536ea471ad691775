/*
 * Feeds mouse, key and draw states into the event code and checks what script listeners saw of
 * them and whether they prevented the default. Most tests install a listener with watch(), send a
 * state through a temporary notifier and then read the noted members with seen(). The last two
 * tests turn to lifetime: listeners of a second engine, and listeners that refer to their own
 * element.
 */
#include <gtest/gtest.h>

#include "tests/ui/host/TestHost.h"
#include "ui/core/element/ElementBase.h"
#include "ui/events/EventNotifiers.h"
#include "ui/events/UIGraphics.h"

namespace Wexel {
namespace {

class InputEventTest : public testing::Test {
 protected:
  // The window notes these members of the next event of that type, and prevents its default.
  void watch(const char* type, const char* members) {
    // The with block lets the member list use bare names such as "detail". The event also stays in
    // the global "kept", so a test can touch it after the dispatch.
    host_.run(
        String::print("w.addEventListener('%s', function (e) { with (kept = e) seen = [%s]; "
                      "e.preventDefault(); })",
                      type, members));
  }

  // Items are joined by commas, and an undefined one leaves its place empty.
  String seen() { return host_.run("String(seen)").getString(); }

  // Must stay ahead of button_, whose initialiser runs a script in it and whose reference must be
  // released first.
  TestHost host_;
  Ref<ElementBase> button_ =
      toElement(host_.run("seen = ''; w = new Window('palette'); b = w.add('button')"));
};

TEST_F(InputEventTest, ClickBubblesAndCanBePrevented) {
  watch("click",
        "target === b, view === b, detail, button, clientX, screenY, shiftKey, "
        "getModifierState('CapsLock')");
  // The numbers are all told apart in the expected text: 1 and 2 are the screen position, 3 and 4
  // the client position, and the last 2 is the click count seen as "detail".
  const MouseState click = {
      MouseEventType::kClick, MouseButton::kSecondary, 1, 2, 3, 4, 2, nullptr, button_, {}};
  EXPECT_TRUE(MouseEventNotifier(click, KeyModifierState(KeyModifier::kShift),
                                 KeyModeState(KeyMode::kCapitalLock))
                  .defaultPrevented());
  EXPECT_EQ(seen(), "true,true,2,2,3,2,true,true");
  // The notifier ended with its statement, and the event that the script kept now refuses access.
  EXPECT_EQ(host_.run("try { kept.type } catch (e) { e.number }"), kInvalidObject);
}

TEST_F(InputEventTest, MoveHasNoDetailAndCannotBePrevented) {
  watch("mousemove", "type, detail");
  MouseState move;
  move.type = MouseEventType::kMove;
  move.target = button_;
  // The listener does call preventDefault, but a move ignores it.
  EXPECT_FALSE(MouseEventNotifier(move, {}, {}).defaultPrevented());
  EXPECT_EQ(seen(), "mousemove,");
}

TEST_F(InputEventTest, KeyReachesOnlyALivingElement) {
  watch("keyup", "keyName, keyIdentifier, metaKey");
  const KeyState key(0, u'a', KeyModifier::kCommand, 0, KeyKind::kUp, KeyLocation::kStandard);
  EXPECT_TRUE(KeyboardEventNotifier(key, button_.get()).defaultPrevented());
  // The name is the upper-case letter, while the identifier holds the code of the character
  // itself, 0x61 for 'a'.
  EXPECT_EQ(seen(), "A,U+0061,true");

  host_.run("w.remove(b)");
  // button_ still holds the object, but after its removal the event no longer reaches the window's
  // listener, so nobody prevents the default.
  EXPECT_FALSE(KeyboardEventNotifier(key, button_.get()).defaultPrevented());
}

TEST_F(InputEventTest, DrawHandlerLearnsWhatIsPressed) {
  host_.run(
      "b.onDraw = function (state) { seen = []; for (var name in state) if (state[name]) "
      "seen.push(name); }");
  const DrawState state = {.rightButtonPressed = true,
                           .modifiers = KeyModifierState(KeyModifier::kOption),
                           .modes = KeyModeState(KeyMode::kNumLock)};
  EXPECT_EQ(host_.run("b.graphics").as<UIGraphics>()->drawElement(state), kOk);
  // The option key appears under two names, optKeyPressed and altKeyPressed.
  EXPECT_EQ(seen(), "rightButtonPressed,optKeyPressed,altKeyPressed,numLockKeyPressed");
}

TEST_F(InputEventTest, ListenersRunInTheirOwnEngineUntilItEnds) {
  const auto other = KtScript::Engine::createEngine();
  other->setName("other");
  EXPECT_EQ(KtCore::kOk, other->getGlobalObject().putByName("b", button_));
  // "mark" exists only in the second engine, so each listener, function or string, can add its x
  // only when run there.
  ASSERT_TRUE(
      other->evaluate("var mark = 'x';"
                      "b.addEventListener('ping', function () { this.text += mark; });"
                      "b.addEventListener('ping', 'this.text += mark');"));
  const char* ping = "b.dispatchEvent(new Event('ping')); b.text";
  EXPECT_EQ(host_.run(ping), "xx");
  other->shutdown();
  // Had the listeners outlived their engine, the text would have grown beyond "xx".
  EXPECT_EQ(host_.run(ping), "xx");
}

TEST_F(InputEventTest, ListenerDoesNotKeepItsRemovedElement) {
  // The listener's closure refers to the element that holds the listener, a cycle. After removal
  // and collection only button_ may still count as a reference.
  host_.run(
      "(function (own) { own.addEventListener('a', function () { own.text = ''; }); })(b);"
      "w.remove(b); b = null; probe.collect()");
  EXPECT_EQ(button_->getRefCount(), 1);
}

}  // namespace
}  // namespace Wexel
