// A window for tests of the windowing layer, and a way to listen in on its events.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/carbon/Controls.h"
#include "platform/carbon/Events.h"
#include "platform/carbon/Views.h"
#include "platform/carbon/Windows.h"
#include "platform/carbon/testing/Robot.h"

// Each test gets its own window, which stays hidden until `show` is called. Handlers installed
// with `on` decide themselves whether an event goes on, while those from `watch` only take notes
// in `log`.
class Scene : public testing::Test {
 protected:
  using Reaction = std::function<OSStatus(EventHandlerCallRef, EventRef)>;
  using Log = std::vector<std::string>;

  // Some tests dispose of the window themselves, so this call can meet a handle that is already
  // gone.
  ~Scene() override { DisposeWindow(window); }

  static WindowRef makeWindow(WindowAttributes attributes = kWindowCompositingAttribute) {
    // Top, left, bottom, right: the content is 300 wide and 200 high, at x 200 and y 100 on the
    // screen.
    const QDRect content{100, 200, 300, 500};
    WindowRef made = nullptr;
    CreateNewWindow(kDocumentWindowClass, attributes, &content, &made);
    return made;
  }

  static HIViewRef contentOf(WindowRef owner) {
    HIViewRef content = nullptr;
    GetRootControl(owner, &content);
    return content;
  }

  static HIViewRef addPane(HIViewRef parent, HIRect frame) {
    HIViewRef pane = nullptr;
    CreateUserPaneControl(nullptr, nullptr, kControlSupportsEmbedding, &pane);
    HIViewAddSubview(parent, pane);
    HIViewSetFrame(pane, &frame);
    return pane;
  }

  static EventTargetRef targetOf(HIViewRef view) { return GetControlEventTarget(view); }
  static EventTargetRef targetOf(WindowRef owner) { return GetWindowEventTarget(owner); }

  EventHandlerRef on(auto owner, EventTypeSpec type, Reaction reaction) {
    const auto call = [](EventHandlerCallRef next, EventRef event, void* data) {
      return (*static_cast<Reaction*>(data))(next, event);
    };
    EventHandlerRef handler = nullptr;
    // The handler gets the address of the stored reaction as its data. A list never moves its
    // elements, so earlier addresses stay valid as more are added.
    InstallEventHandler(targetOf(owner), call, {&type, 1}, &reactions_.emplace_back(reaction),
                        &handler);
    return handler;
  }

  // Writes `note` into the log for each such event, and lets the event go on.
  EventHandlerRef watch(auto owner, EventTypeSpec type, std::string note) {
    return on(owner, type, [this, note](EventHandlerCallRef, EventRef) {
      log.push_back(note);
      return eventNotHandledErr;
    });
  }

  Log takeLog() { return std::exchange(log, {}); }

  template <class T>
  static T parameter(EventRef event, EventParamName name, EventParamType type) {
    // If the parameter is missing, the test fails but goes on with a zeroed value.
    T value{};
    EXPECT_EQ(GetEventParameter(event, name, type, value), noErr);
    return value;
  }

  void show() {
    ShowWindow(window);
    SelectWindow(window);
    robot::settle();
  }

  WindowRef window = makeWindow(kWindowCompositingAttribute | kWindowResizableAttribute |
                                kWindowCloseBoxAttribute | kWindowCollapseBoxAttribute);
  // Members are initialized in the order of declaration, so this has to follow `window`.
  HIViewRef content = contentOf(window);
  Log log;

 private:
  // Outlives the disposal in the destructor's body, so handlers can still run while the window
  // goes.
  std::list<Reaction> reactions_;
};
