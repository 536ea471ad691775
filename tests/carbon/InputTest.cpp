/*
 * Feeds mouse and keyboard input through the robot and checks which control events, focus changes
 * and text come of it. Robot input is queued, so a test settles the loop before it reads `log`.
 * Tracking a control runs a loop of its own, and anything that has to happen during it is
 * scheduled with `robot::whenIdle`. Mouse positions are given in the window's coordinates.
 */
#include "Scene.h"
#include "platform/carbon/Input.h"
#include "platform/carbon/Tabs.h"

namespace {

using Input = Scene;
constexpr EventTypeSpec kHit{kEventClassControl, kEventControlHit};
constexpr EventTypeSpec kFocus{kEventClassControl, kEventControlSetFocusPart};

HIViewRef addTabs(WindowRef window, int count) {
  const QDRect bounds{0, 0, 100, 280};
  HIViewRef tabs = nullptr;
  CreateTabsControl(window, &bounds, &tabs);
  // The maximum is the number of tabs, and values count from 1: x 30 falls on tab 2 and x 50 on
  // tab 3.
  SetControl32BitMaximum(tabs, count);
  return tabs;  // Without labels, each tab is 20 wide.
}

TEST_F(Input, AClickIsTrackedAndItsHitClimbs) {
  HIViewRef tabs = addTabs(window, 3);
  SetTabEnabled(tabs, 3, false);
  watch(tabs, {kEventClassControl, kEventControlValueFieldChanged}, "value");
  watch(window, {kEventClassMouse, kEventMouseUp}, "up");
  on(window, kHit, [&](auto, EventRef event) {
    const auto part =
        parameter<ControlPartCode>(event, kEventParamControlPart, typeControlPartCode);
    log.push_back("hit " + std::to_string(part));
    return noErr;
  });
  show();

  robot::click(window, {30, 10});
  robot::settle();
  // The value changes before the hit is sent. No "up" appears, since tracking consumes the
  // release.
  EXPECT_EQ(takeLog(), (Log{"value", "hit 2"}));

  robot::pressMouse(window, {10, 10});
  robot::moveMouse(window, {10, 150});
  // The release at y 150 is below the 100-high control, so tab 1 is not chosen and no hit is sent.
  robot::releaseMouse(window, {10, 150});
  robot::click(window, {50, 10});
  robot::settle();
  // The one "up" belongs to the click on the disabled tab 3, which starts no tracking.
  EXPECT_EQ(takeLog(), Log{"up"});
  EXPECT_EQ(GetControl32BitValue(tabs), 2);
}

TEST_F(Input, TrackingEndsWhenItsWindowGoes) {
  addTabs(window, 1);
  show();
  robot::pressMouse(window, {10, 10});
  // The press is never released; the window goes while it is being tracked, and the button must
  // still count as up afterwards.
  robot::whenIdle([&] { DisposeWindow(window); });
  robot::settle();
  EXPECT_EQ(GetCurrentEventButtonState(), 0u);
}

TEST_F(Input, ClicksAreCounted) {
  on(window, {kEventClassMouse, kEventMouseDown}, [&](auto, EventRef event) {
    log.push_back(std::to_string(parameter<uint32_t>(event, kEventParamClickCount, typeUInt32)));
    EXPECT_EQ(parameter<HIPoint>(event, kEventParamMouseLocation, typeHIPoint),
              (HIPoint{205, 107}));
    return noErr;
  });
  show();
  robot::doubleClick(window, {5, 7});
  robot::click(window, {5, 7});
  robot::settle();
  EXPECT_EQ(log, (Log{"1", "2", "1"}));
}

TEST_F(Input, TrackingAreasAreEnteredFromTheOutsideAndLeftFromTheInside) {
  HIViewRef outer = addPane(content, {{10, 10}, {100, 100}});
  // The frame is relative to `outer`, so `inner` covers 20 to 40 in the window and {25, 25} lies
  // in both.
  HIViewRef inner = addPane(outer, {{10, 10}, {20, 20}});
  for (HIViewRef view : {outer, inner}) {
    const std::string name = view == outer ? "outer" : "inner";
    HIViewTrackingAreaRef area = nullptr;
    HIViewNewTrackingArea(view, nullptr, 1, &area);
    watch(view, {kEventClassControl, kEventControlTrackingAreaEntered}, "+" + name);
    watch(view, {kEventClassControl, kEventControlTrackingAreaExited}, "-" + name);
  }
  show();
  robot::moveMouse(window, {25, 25});
  // A move inside the same areas enters nothing anew.
  robot::moveMouse(window, {26, 26});
  robot::leaveWindow(window);
  robot::settle();
  EXPECT_EQ(log, (Log{"+outer", "+inner", "-inner", "-outer"}));
}

TEST_F(Input, TheLoserOfTheFocusHearsFirst) {
  HIViewRef first = addPane(content, {});
  HIViewRef second = addPane(content, {});
  watch(first, kFocus, "first");
  watch(second, kFocus, "second");
  SetKeyboardFocus(window, first, kControlFocusNextPart);
  SetKeyboardFocus(window, second, kControlFocusNextPart);
  // `first` has already lost the focus, so giving it up again sends nothing, and `second` keeps it
  // until its disposal.
  SetKeyboardFocus(window, first, kControlFocusNoPart);
  EXPECT_EQ(log, (Log{"first", "first", "second"}));

  DisposeControl(second);
  // It starts as non-null, so the check passes only if the call writes null.
  ControlRef focus = first;
  GetKeyboardFocus(window, &focus);
  EXPECT_EQ(focus, nullptr);
}

TEST_F(Input, AKeyThatNobodyTakesBecomesText) {
  struct Typed {
    uint32_t code, modifiers;
    char16_t character;
    bool operator==(const Typed&) const = default;
  };
  std::vector<Typed> typed;
  HIViewRef pane = addPane(content, {});
  SetKeyboardFocus(window, pane, kControlFocusNextPart);
  on(pane, {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}, [&](auto, EventRef event) {
    // The text event carries the key event it came from, and code and modifiers are read from that
    // inner event.
    const auto key =
        parameter<EventRef>(event, kEventParamTextInputSendKeyboardEvent, typeEventRef);
    typed.push_back({parameter<uint32_t>(key, kEventParamKeyCode, typeUInt32),
                     parameter<uint32_t>(key, kEventParamKeyModifiers, typeUInt32),
                     parameter<char16_t>(event, kEventParamTextInputSendText, typeUnicodeText)});
    return noErr;
  });
  show();

  // Ctrl arrives as `cmdKey`, Alt as `optionKey` and Meta as `controlKey`; letters are lower case
  // unless Shift is held.
  const std::pair<const char*, Typed> cases[] = {
      {"A", {0, 0, u'a'}},
      {"Ctrl+M", {46, cmdKey, u'm'}},
      {"Return", {36, 0, 13}},
      {"Shift+Tab", {48, shiftKey, 9}},
      {"Alt+?", {44, optionKey, u'?'}},
      {"Meta+F5", {96, controlKey, 0x10}},
      {"Num+7", {89, 0, u'7'}},
      {"Space", {49, 0, u' '}},
  };
  for (const auto& [name, expected] : cases) {
    robot::pressKey(window, name);
    robot::settle();
    // Emptying `typed` each time shows that one key gives exactly one text event.
    EXPECT_EQ(std::exchange(typed, {}), std::vector{expected}) << name;
  }

  robot::holdKey(window, "Shift+S");
  robot::settle();
  // Key n is bit n % 8 of byte n / 8: S has code 1, so byte 0 bit 1, and Shift has code 56, so
  // byte 7 bit 0.
  EXPECT_EQ(GetKeys(), (KeyMap{1 << 1, 0, 0, 0, 0, 0, 0, 1 << kVK_Shift % 8}));
}

}  // namespace
