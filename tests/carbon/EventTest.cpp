/*
 * Checks how events are sent, copied and posted, how loop timers fire, and what a view subclass
 * hears. Most tests install handlers with the scene's `on` and `watch`, send an event to a target
 * and read the order of the notes in `log`. A handler that returns `eventNotHandledErr` lets the
 * event go on, first to older handlers of the same target and then to the parent. Posted events
 * and timers do nothing until a loop runs, so their tests run one before they look at the outcome.
 */
#include "Scene.h"
#include "platform/carbon/Objects.h"

namespace {

using Events = Scene;
constexpr EventTypeSpec kPing{'test', 1};

OSStatus ping(EventTargetRef target, OptionBits options = 0) {
  const OwnedEvent event = CreateEvent(kPing.eventClass, kPing.eventKind);
  return SendEventToEventTargetWithOptions(event.get(), target, options);
}

TEST_F(Events, GoDownTheStackAndThenUpTheTree) {
  HIViewRef pane = addPane(content, {});
  watch(window, kPing, "window");
  watch(content, kPing, "content");
  watch(pane, kPing, "older");
  watch(pane, kPing, "newer");

  // All four handlers decline, and the sender gets that answer back.
  EXPECT_EQ(ping(targetOf(pane)), eventNotHandledErr);
  EXPECT_EQ(takeLog(), (Log{"newer", "older", "content", "window"}));
  // Without propagation the event still visits both handlers of the pane, but not its parents.
  ping(targetOf(pane), kEventTargetDontPropagate);
  EXPECT_EQ(takeLog(), (Log{"newer", "older"}));
}

TEST_F(Events, TheRestOfTheChainRunsOnce) {
  on(window, kPing, [&](auto, auto) {
    log.push_back("rest");
    return 7;
  });
  on(content, kPing, [](EventHandlerCallRef next, EventRef event) {
    EXPECT_EQ(CallNextEventHandler(next, event), 7);
    // The second call returns the remembered 7 without running the window's handler again.
    // Declining afterwards does not run it either, so "rest" is logged once.
    EXPECT_EQ(CallNextEventHandler(next, event), 7);
    return eventNotHandledErr;
  });
  ping(targetOf(content));
  EXPECT_EQ(log, Log{"rest"});
}

TEST_F(Events, HandlersAndTargetsMayDieInTheMiddleOfASend) {
  HIViewRef outer = addPane(content, {});
  HIViewRef inner = addPane(outer, {});
  watch(outer, kPing, "outer");
  EventHandlerRef removed = watch(content, kPing, "removed");
  watch(window, kPing, "window");
  on(inner, kPing, [&](auto, auto) {
    RemoveEventHandler(removed);
    // This takes `inner` along, the very view whose handler is running. The send must go on
    // without touching either view: `outer` and the removed handler stay silent, and the window
    // still gets its turn.
    DisposeControl(outer);
    return eventNotHandledErr;
  });

  ping(targetOf(inner));
  EXPECT_EQ(log, Log{"window"});
  EXPECT_EQ(HIViewSetVisible(inner, true), paramErr);
  EXPECT_EQ(RemoveEventHandler(removed), paramErr);
  // Both handles are alive but of the other kind: a window is no view, and a view is no window.
  EXPECT_FALSE(HIViewIsValid(window));
  EXPECT_FALSE(IsValidWindowPtr(content));
}

TEST_F(Events, ParametersGoByNameAndTypeAndChangeTheirForm) {
  const OwnedEvent event = CreateEvent('test', 1);
  SetEventParameter(event.get(), kEventParamDirectObject, typeControlRef, content);
  // The same name with another type is a separate parameter, so the control reference set before
  // stays readable.
  SetEventParameter(event.get(), kEventParamDirectObject, typeUInt32, 1u);
  SetEventParameter(event.get(), kEventParamMouseLocation, typeHIPoint, HIPoint{3.9f, 1e9f});

  EXPECT_EQ(parameter<ControlRef>(event.get(), kEventParamDirectObject, typeControlRef), content);
  // Conversion drops the fraction of 3.9 and clamps 1e9 to the largest 16-bit value, 32767.
  EXPECT_EQ(parameter<QDPoint>(event.get(), kEventParamMouseLocation, typeQDPoint),
            (QDPoint{.v = INT16_MAX, .h = 3}));
  size_t size = 0;
  // With no buffer the call only reports the size.
  EXPECT_EQ(GetEventParameter(event.get(), kEventParamDirectObject, typeUInt32, 0, &size, nullptr),
            noErr);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(GetEventParameter(event.get(), kEventParamDirectObject, typeChar, 0, &size, nullptr),
            eventParameterNotFoundErr);
}

// However many parameters an event has and however large, a copy keeps its own, and the events
// made after the original went start with none of them.
TEST_F(Events, ParametersStayTheirEventsOwn) {
  struct Record {
    char text[40];
  };
  constexpr uint32_t kNames = 6;
  OwnedEvent copy;
  {
    const OwnedEvent event = CreateEvent('test', 1);
    for (uint32_t name = 1; name <= kNames; ++name)
      SetEventParameter(event.get(), name, typeUInt32, name);
    // Setting a name and type again replaces the value, so the copy must hold 30 under name 3, not
    // 3.
    SetEventParameter(event.get(), 3, typeUInt32, 30u);
    SetEventParameter(event.get(), 'rcrd', 'rcrd', Record{"a record too long to be kept inline"});
    copy = CopyEvent(event.get());
  }
  // Each round destroys an event and makes another, so storage that is used again without being
  // reset would show parameter 1 before it is set. The 99s would show up in `copy` if it shared
  // storage with a later event.
  for (int round = 0; round < 20; ++round) {
    const OwnedEvent later = CreateEvent('test', 1);
    EXPECT_EQ(GetEventParameter(later.get(), 1, typeUInt32, 0, nullptr, nullptr),
              eventParameterNotFoundErr);
    for (uint32_t name = 1; name <= kNames; ++name)
      SetEventParameter(later.get(), name, typeUInt32, 99u);
    SetEventParameter(later.get(), 'rcrd', 'rcrd', Record{"another"});
  }

  for (uint32_t name = 1; name <= kNames; ++name)
    EXPECT_EQ(parameter<uint32_t>(copy.get(), name, typeUInt32), name == 3 ? 30u : name);
  EXPECT_STREQ(parameter<Record>(copy.get(), 'rcrd', 'rcrd').text,
               "a record too long to be kept inline");
  char start[5] = "....";
  size_t size = 0;
  // The buffer takes 2 of the 40 bytes: "a " arrives, the two dots after it stay, and `size` still
  // tells the full length.
  EXPECT_EQ(GetEventParameter(copy.get(), 'rcrd', 'rcrd', 2, &size, start), noErr);
  EXPECT_EQ(size, sizeof(Record));
  EXPECT_STREQ(start, "a ..");
}

TEST_F(Events, PostedOnesReachTheirWindowLaterOrNever) {
  constexpr EventTypeSpec kLater{kEventClassWindow, 50000};
  WindowRef doomed = makeWindow();
  // `window` comes twice and so gets two handlers and two events. Nothing is delivered before the
  // loop runs, so both handlers see both events, which makes four notes.
  for (WindowRef each : {window, doomed, window}) {
    watch(each, kLater, each == window ? "kept" : "doomed");
    const OwnedEvent event = CreateEvent(kLater.eventClass, kLater.eventKind);
    // Posting names no target; the direct object is what ties the event to its window.
    SetEventParameter(event.get(), kEventParamDirectObject, typeWindowRef, each);
    PostEventToQueue(event.get());
  }
  DisposeWindow(doomed);
  EXPECT_EQ(log, Log{});
  robot::settle();
  EXPECT_EQ(log, Log(4, "kept"));  // Two events, two handlers.
}

// A timer that ends a modal loop and removes itself, and one whose procedure runs a loop of its
// own: the other timer fires in that loop, it does not.
TEST_F(Events, LoopTimersFireInEveryLoopButNeverInsideThemselves) {
  // The timer procedures capture nothing, so they share this state through their data pointer. It
  // lives on the test's stack, which is why each timer has to be removed before the test returns.
  struct Timers {
    WindowRef window;
    EventLoopTimerRef ending = nullptr, nesting = nullptr, counting = nullptr;
    int counted = 0, countedInside = 0;
    bool inside = false, reentered = false;
  } timers{window};
  // Showing settles the queue first: a drain of what waits would never end with a timer due every
  // millisecond, and the quit would come before the modal loop runs.
  show();
  const auto install = [&](EventTimerInterval delay, EventLoopTimerUPP proc,
                           EventLoopTimerRef& made) {
    EXPECT_EQ(InstallEventLoopTimer(GetMainEventLoop(), delay, 0.001, proc, &timers, &made), noErr);
  };
  install(
      0, [](EventLoopTimerRef, void* data) { ++static_cast<Timers*>(data)->counted; },
      timers.counting);
  install(
      0.01,
      [](EventLoopTimerRef, void* data) {
        auto& timers = *static_cast<Timers*>(data);
        if (timers.inside) {
          timers.reentered = true;
          return;
        }
        timers.inside = true;
        // The difference across the nested loop counts only the ticks of the other timer during
        // these 50 ms.
        const int before = timers.counted;
        RunCurrentEventLoop(0.05);
        timers.countedInside = timers.counted - before;
        timers.inside = false;
      },
      timers.nesting);
  install(
      0.2,
      [](EventLoopTimerRef self, void* data) {
        // The timer is removed while its own procedure runs; the second removal after the loop
        // then finds nothing and returns `paramErr`.
        EXPECT_EQ(RemoveEventLoopTimer(self), noErr);
        QuitAppModalLoopForWindow(static_cast<Timers*>(data)->window);
      },
      timers.ending);

  EXPECT_EQ(RunAppModalLoopForWindow(window), noErr);
  EXPECT_EQ(RemoveEventLoopTimer(timers.ending), paramErr);
  EXPECT_GT(timers.countedInside, 0);
  EXPECT_FALSE(timers.reentered);
  const int counted = timers.counted;
  for (EventLoopTimerRef timer : {timers.nesting, timers.counting}) RemoveEventLoopTimer(timer);
  // Ten milliseconds are about ten periods of the counting timer, enough for one that survived its
  // removal to show.
  RunCurrentEventLoop(0.01);
  EXPECT_EQ(timers.counted, counted);
}

TEST_F(Events, ASubclassSeesTheWholeLifeOfItsViews) {
  // The handler is a plain function pointer without captures, so what it records has to be static.
  static std::vector<uint32_t> kinds;
  static int instance;
  const EventTypeSpec types[] = {{kEventClassHIObject, kEventHIObjectInitialize},
                                 {kEventClassHIObject, kEventHIObjectDestruct},
                                 {kEventClassControl, kEventControlInitialize},
                                 {kEventClassControl, kEventControlDispose}};
  const auto handler = [](EventHandlerCallRef, EventRef event, void* data) {
    kinds.push_back(GetEventKind(event));
    // The first event is the construct event, which arrives although `types` does not list it. Its
    // answer, the address of `instance`, comes back as `data` in each later call.
    if (kinds.size() == 1)
      return SetEventParameter<void*>(event, kEventParamHIObjectInstance, typeVoidPtr, &instance);
    EXPECT_EQ(data, &instance);
    return eventNotHandledErr;
  };
  HIObjectClassRef viewClass = nullptr;
  ASSERT_EQ(HIObjectRegisterSubclass("test.view", handler, types, nullptr, &viewClass), noErr);
  HIViewRef view = nullptr;
  ASSERT_EQ(HIObjectCreate("test.view", nullptr, &view), noErr);
  HIViewAddSubview(content, view);
  // The window takes its views along: the control is disposed of first, and then the object is
  // destructed.
  DisposeWindow(window);

  EXPECT_THAT(kinds, testing::ElementsAre(kEventHIObjectConstruct, kEventHIObjectInitialize,
                                          kEventControlInitialize, kEventControlDispose,
                                          kEventHIObjectDestruct));
  HIObjectUnregisterClass(viewClass);
  EXPECT_EQ(HIObjectCreate("test.view", nullptr, &view), paramErr);
}

}  // namespace
