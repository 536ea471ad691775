// The dispatch on plain objects, which are no elements.

#include <gtest/gtest.h>

#include <functional>

#include "tests/ui/host/TestHost.h"
#include "ui/events/EventObject.h"
#include "ui/events/EventTarget.h"

namespace KtObjects {
namespace {

using namespace KtCore;

// Travels along the property "up".
struct Upwards final : EventTarget {
  Upwards() : EventTarget(0) {}

  // The parent is looked up by name at dispatch time, so a script decides the path by setting
  // "up"; SetUp links child to parent this way.
  Code getParentTarget(LiveObject& owner, Variant& result) override {
    return owner.getByName("up", result);
  }
};

struct Node final : LiveObject {
  Node() { addComponent(*makeRef<Upwards>()); }

  // Answers only the message that asks for a missing handler, by putting the handler into its
  // data; other messages are reported as not handled.
  bool notify(Message& message) override {
    if (message.getID() != EventMessage::kID) return false;
    static_cast<EventMessage&>(message).data = supplyHandler();
    return true;
  }

  // Must be set before an event reaches a listener registered as undefined, since calling an empty
  // std::function throws.
  std::function<Variant()> supplyHandler;
};

class EventTargetTest : public testing::Test {
 protected:
  void SetUp() override {
    EXPECT_EQ(KtCore::kOk, host_.engine().getGlobalObject().putByName("child", child_));
    EXPECT_EQ(KtCore::kOk, host_.engine().getGlobalObject().putByName("parent", makeRef<Node>()));
    // The parent listens twice, once capturing and once not, so the log shows on which legs of the
    // path an event passed it.
    host_.run(
        "log = []; child.up = parent;"
        "function note(event) { log.push(event.eventPhase); }"
        "parent.addEventListener('ping', note, true); parent.addEventListener('ping', note);");
  }

  // The default names only bubbles and leaves captures at its own default, which is on: the tests
  // below that use it see "capture" logged.
  Code ping(LiveObject& target, EventFlags flags = {.bubbles = true}) {
    return makeRef<EventObject>("Ping", "ping", flags)->dispatch(target);
  }

  // splice(0) hands over all entries and empties the log, so each check sees only the events since
  // the last one.
  String takeLog() { return host_.run("String(log.splice(0))").getString(); }

  // Declared before child_, so the node's reference is released while the host still exists.
  Wexel::TestHost host_;
  Ref<Node> child_ = makeRef<Node>();
};

TEST_F(EventTargetTest, FlagsChooseThePhases) {
  host_.run("child.addEventListener('ping', note)");
  const std::pair<EventFlags, const char*> cases[] = {
      {{.captures = true, .bubbles = true}, "capture,target,bubble"},
      {{.captures = false, .bubbles = true}, "target,bubble"},
      {{.captures = false, .bubbles = false}, "target"},
  };
  for (const auto& [flags, phases] : cases) {
    EXPECT_EQ(ping(*child_, flags), kOk);
    EXPECT_EQ(takeLog(), phases);
  }
  // A plain object without an EventTarget component cannot be dispatched to.
  EXPECT_EQ(ping(*makeRef<LiveObject>()), kCannotExecute);
}

TEST_F(EventTargetTest, MissingHandlerIsAskedForAndRunsFromTheNextEventOn) {
  host_.run("child.addEventListener('ping', undefined)");
  child_->supplyHandler = [&] { return host_.run("note"); };
  EXPECT_EQ(KtCore::kOk, ping(*child_));
  EXPECT_EQ(KtCore::kOk, ping(*child_));
  // The first event logs only "capture,bubble": the handler is fetched while it passes but does
  // not run for it. The second event finds the handler stored and logs "target" as well.
  EXPECT_EQ(takeLog(), "capture,bubble,capture,target,bubble");
}

TEST_F(EventTargetTest, ExceptionEndsTheDispatchAndLeavesTheListsUsable) {
  host_.run("child.addEventListener('ping', undefined)");
  // The exception is thrown at the target, after the parent's capturing listener and before its
  // bubbling one, so each failed ping logs a single "capture". bad_alloc gets a code of its own;
  // the other exception becomes a general failure.
  child_->supplyHandler = []() -> Variant { throw std::bad_alloc(); };
  EXPECT_EQ(ping(*child_), kOutOfMemory);
  child_->supplyHandler = []() -> Variant { throw std::exception(); };
  EXPECT_EQ(ping(*child_), kRuntimeFailure);
  EXPECT_EQ(takeLog(), "capture,capture");

  // The handler was never stored, so the listener is still found under undefined and can be
  // removed. If it stayed, this ping would ask supplyHandler again and fail.
  host_.run("child.removeEventListener('ping', undefined); child.addEventListener('ping', note)");
  EXPECT_EQ(KtCore::kOk, ping(*child_));
  EXPECT_EQ(takeLog(), "capture,target,bubble");
}

}  // namespace
}  // namespace KtObjects
