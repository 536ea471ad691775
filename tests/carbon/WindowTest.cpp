#include "Scene.h"
#include "platform/carbon/Alerts.h"
#include "platform/carbon/CoreGraphics.h"
#include "platform/carbon/Displays.h"
#include "platform/carbon/HelpTags.h"
#include "platform/carbon/Tabs.h"

namespace {

using Windows = Scene;
constexpr EventTypeSpec kChanging{kEventClassWindow, kEventWindowBoundsChanging};
constexpr EventTypeSpec kChanged{kEventClassWindow, kEventWindowBoundsChanged};
constexpr EventTypeSpec kActivate{kEventClassWindow, kEventWindowHandleActivate};
constexpr EventTypeSpec kDeactivate{kEventClassWindow, kEventWindowHandleDeactivate};
constexpr EventTypeSpec kMouseDown{kEventClassMouse, kEventMouseDown};
constexpr EventTypeSpec kDraw{kEventClassControl, kEventControlDraw};

TEST_F(Windows, ReportEachChangeOfBoundsOnce) {
  watch(window, kChanging, "changing");
  on(window, kChanged, [&](auto, EventRef event) {
    const auto changes = parameter<uint32_t>(event, kEventParamAttributes, typeUInt32);
    const auto bounds = parameter<QDRect>(event, kEventParamCurrentBounds, typeQDRectangle);
    log.push_back((changes == kWindowBoundsChangeSizeChanged ? "sized " : "moved ") +
                  std::to_string(bounds.right));
    return noErr;
  });

  MoveWindow(window, 50, 60);
  EXPECT_EQ(takeLog(), Log{"moved 350"});
  show();
  SizeWindow(window, 100, 100);
  SizeWindow(window, 120, 100);
  robot::settle();
  EXPECT_EQ(takeLog(), (Log{"sized 150", "sized 170"}));

  robot::resize(window, 400, 250);
  robot::settle();
  EXPECT_EQ(takeLog(), (Log{"changing", "sized 450"}));
  HIRect frame;
  HIViewGetFrame(content, &frame);
  EXPECT_EQ(frame, (HIRect{{0, 22}, {400, 250}}));
}

TEST_F(Windows, ZoomToTheScreenAndBack) {
  EXPECT_EQ(CGDisplayBounds(CGGetActiveDisplayList().at(0)), (CGRect{{0, 0}, {1440, 900}}));
  watch(window, {kEventClassWindow, kEventWindowZoomed}, "zoomed");
  const QDPoint huge{5000, 5000};
  QDRect bounds;
  ZoomWindowIdeal(window, inZoomOut, &huge);
  GetWindowBounds(window, kWindowStructureRgn, &bounds);
  EXPECT_EQ(bounds, (QDRect{0, 0, 900, 1440}));
  ZoomWindowIdeal(window, inZoomIn, &huge);
  GetWindowBounds(window, kWindowContentRgn, &bounds);
  EXPECT_EQ(bounds, (QDRect{100, 200, 300, 500}));
  EXPECT_EQ(log, Log(2, "zoomed"));
}

TEST_F(Windows, PassActivationOnWithoutEchoes) {
  WindowRef other = makeWindow();
  watch(window, kActivate, "+first");
  watch(window, kDeactivate, "-first");
  watch(other, kActivate, "+other");
  watch(other, kDeactivate, "-other");
  for (WindowRef each : {window, other}) {
    ShowWindow(each);
    SelectWindow(each);
  }
  EXPECT_EQ(takeLog(), (Log{"+first", "-first", "+other"}));
  robot::settle();
  HideWindow(other);
  EXPECT_EQ(takeLog(), (Log{"-other", "+first"}));
  robot::settle();
  EXPECT_EQ(log, Log{});
  DisposeWindow(other);
}

TEST_F(Windows, TheCloseBoxOnlyAsks) {
  on(window, {kEventClassWindow, kEventWindowClose}, [&](auto, auto) {
    log.push_back("close");
    return noErr;
  });
  show();
  robot::close(window);
  robot::settle();
  EXPECT_EQ(log, Log{"close"});
  EXPECT_NO_THROW(robot::click(window, {5, 5}));
}

TEST_F(Windows, AModalLoopBlocksOthersAndCanBeQuitFromADeeperOne) {
  WindowRef inner = makeWindow();
  watch(window, kMouseDown, "outer click");
  on(inner, kMouseDown, [&](auto, auto) {
    log.push_back("inner click");
    QuitAppModalLoopForWindow(window);
    DisposeWindow(inner);
    return noErr;
  });
  on(window, {kEventClassKeyboard, kEventRawKeyDown}, [&](auto, auto) {
    ShowWindow(inner);
    robot::click(window, {5, 5});
    robot::click(inner, {5, 5});
    return RunAppModalLoopForWindow(inner);
  });
  show();
  robot::pressKey(window, "A");
  EXPECT_EQ(RunAppModalLoopForWindow(window), noErr);
  EXPECT_EQ(log, Log{"inner click"});
}

TEST_F(Windows, ViewsDrawTranslatedClippedAndOnlyWhenMarked) {
  HIViewRef outer = addPane(content, {{10, 10}, {50, 50}});
  HIViewRef inner = addPane(outer, {{30, 30}, {100, 100}});
  on(inner, kDraw, [&](auto, EventRef event) {
    const auto context = parameter<CGContextRef>(event, kEventParamCGContextRef, typeCGContextRef);
    CGContextSetRGBFillColor(context, 1, 0, 0, 1);
    CGContextFillRect(context, {{-500, -500}, {1000, 1000}});
    log.push_back("draw");
    HIViewRender(inner);
    return noErr;
  });
  show();
  EXPECT_EQ(robot::countPixels(window, {{0, 0}, {300, 200}}, 0xff0000), 20 * 20);
  EXPECT_EQ(robot::countPixels(window, {{40, 40}, {20, 20}}, 0xff0000), 20 * 20);
  EXPECT_EQ(takeLog(), Log{"draw"});

  HIViewSetNeedsDisplay(inner, true);
  HIViewRender(inner);
  EXPECT_EQ(takeLog(), Log{"draw"});
  HIViewSetVisible(outer, false);
  EXPECT_EQ(robot::countPixels(window, {{0, 0}, {300, 200}}, 0xff0000), 0);
}

// A window may get the pixels of one of its size that went; it must not show what they held.
TEST_F(Windows, ShowNothingOfAWindowThatWentBefore) {
  on(addPane(content, {{10, 10}, {50, 50}}), kDraw, [](auto, EventRef event) {
    const auto context = parameter<CGContextRef>(event, kEventParamCGContextRef, typeCGContextRef);
    CGContextSetRGBFillColor(context, 1, 0, 0, 1);
    CGContextFillRect(context, {{0, 0}, {50, 50}});
    return noErr;
  });
  show();
  const HIRect all{{0, 0}, {300, 200}};
  ASSERT_EQ(robot::countPixels(window, all, 0xff0000), 50 * 50);

  DisposeWindow(window);
  window = makeWindow(kWindowCompositingAttribute | kWindowResizableAttribute |
                      kWindowCloseBoxAttribute | kWindowCollapseBoxAttribute);
  show();
  EXPECT_EQ(robot::countPixels(window, all, 0xff0000), 0);
}

// A cleared part of a view is transparent, so the window's background shows through it.
TEST_F(Windows, ShowTheBackgroundWhereADrawingCleared) {
  on(addPane(content, {{10, 10}, {50, 50}}), kDraw, [](auto, EventRef event) {
    const auto context = parameter<CGContextRef>(event, kEventParamCGContextRef, typeCGContextRef);
    CGContextSetRGBFillColor(context, 1, 0, 0, 1);
    CGContextFillRect(context, {{0, 0}, {50, 50}});
    CGContextClearRect(context, {{15, 15}, {20, 20}});
    return noErr;
  });
  show();
  const uint32_t background = robot::pixelAt(window, {250, 150});
  EXPECT_EQ(robot::countPixels(window, {{25, 25}, {20, 20}}, background), 20 * 20);
  EXPECT_EQ(robot::countPixels(window, {{0, 0}, {300, 200}}, 0xff0000), 50 * 50 - 20 * 20);
}

// The style draws a tab under a clip of its own. A view redrawn over the tabs' pane must still
// leave their labels as they were.
TEST_F(Windows, ARedrawChangesNothingOutsideWhatWasMarked) {
  const QDRect bounds{10, 10, 190, 290};
  HIViewRef tabs = nullptr;
  CreateTabsControl(window, &bounds, &tabs);
  SetControl32BitMaximum(tabs, 2);
  const auto first = makeCFString("Versions"), second = makeCFString("History");
  for (const auto& [part, name] : {std::pair{1, first.get()}, std::pair{2, second.get()}}) {
    const ControlTabInfoRecV1 info{.name = name};
    SetControlData(tabs, part, kControlTabInfoTag, sizeof info, &info);
  }
  SetControl32BitValue(tabs, 1);
  HIViewRef pane = addPane(content, {{40, 80}, {60, 40}});
  show();

  const HIRect labels{{10, 10}, {280, 26}};
  constexpr uint32_t kInk = 0x1a1a1a;
  const int ink = robot::countPixels(window, labels, kInk, 80);
  EXPECT_GT(ink, 100);
  HIViewSetNeedsDisplay(pane, true);
  HIViewRender(pane);
  EXPECT_EQ(robot::countPixels(window, labels, kInk, 80), ink);
}

TEST_F(Windows, MayBeDisposedWhileTheyDraw) {
  on(addPane(content, {{0, 0}, {9, 9}}), kDraw, [&](auto, auto) {
    DisposeWindow(window);
    return eventNotHandledErr;
  });
  watch(addPane(content, {{0, 0}, {9, 9}}), kDraw, "drawn after the end");
  show();
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(FrontWindow(), nullptr);
}

TEST_F(Windows, WithoutCompositingMeasureEveryViewFromTheContent) {
  WindowRef plain = makeWindow(0);
  HIViewRef outer = addPane(contentOf(plain), {{10, 10}, {80, 80}});
  HIViewRef inner = addPane(outer, {{30, 30}, {20, 20}});
  MoveControl(outer, 15, 10);
  HIRect bounds;
  HIViewGetBounds(inner, &bounds);
  EXPECT_EQ(bounds, (HIRect{{35, 30}, {20, 20}}));
  EXPECT_EQ(FindControlUnderMouse({36, 22 + 31}, plain), inner);
  DisposeWindow(plain);
}

TEST_F(Windows, AHelpTagComesFromTheNearestViewThatHasOne) {
  HIViewRef outer = addPane(content, {{0, 0}, {50, 50}});
  addPane(outer, {{0, 0}, {20, 20}});
  const auto text = makeCFString("a < b");
  const HMHelpContentRec help{kHMCFStringContent, text.get()};
  HMSetControlHelpContent(outer, &help);
  show();
  EXPECT_EQ(robot::helpTagAt(window, {5, 5}), "a < b");
}

TEST_F(Windows, AreServedByALoopOfQts) {
  constexpr EventTypeSpec kLater{kEventClassWindow, 50000};
  watch(content, kDraw, "draw");
  on(window, kLater, [&](auto, auto) {
    log.push_back("event");
    robot::pressKey(nullptr, "Return");
    return noErr;
  });
  ShowWindow(window);
  const OwnedEvent event = CreateEvent(kLater.eventClass, kLater.eventKind);
  SetEventParameter(event.get(), kEventParamDirectObject, typeWindowRef, window);
  PostEventToQueue(event.get());
  StandardAlert(kAlertNoteAlert, u"Title", u"Waits for the event");
  EXPECT_EQ(log, (Log{"draw", "event"}));
}

TEST(Alerts, AnswerWhatTheUserChose) {
  robot::whenIdle([] { robot::pressKey(nullptr, "Return"); });
  EXPECT_TRUE(StandardQuestion(u"Title", u"Go on?", true));
  robot::whenIdle([] { robot::pressKey(nullptr, "Esc"); });
  EXPECT_FALSE(StandardQuestion(u"Title", u"Go on?", true));
  robot::whenIdle([] {
    robot::type(nullptr, "new");
    robot::pressKey(nullptr, "Return");
  });
  EXPECT_EQ(StandardPrompt(u"Title", u"Name", u"old"), u"new");
}

}  // namespace
