#include "scripting/objects/NotifyCallback.h"

#include <thread>

#include "ScriptFixture.h"

namespace MVScripting {
namespace {

using namespace orvex::q;

class Notifications : public ScriptFixture {
 protected:
  Notifications() {
    run("var heard = 0; function hear() { ++heard; }"
        "MVSession.pushNotifyCallback(hear, {}, MVNotifyTypeConstants.NOTIFY);");
  }

  void change() { server_.CreateProject(QString(name_.append("x").chars()), {}, made_, {}); }
  void changeOnAnotherThread() {
    std::thread([this] { change(); }).join();
  }
  int32_t heard() { return run("heard").getInteger(); }

 private:
  QServer server_ = project("a").GetServer();
  QProject made_;
  KtCore::String name_;
};

TEST_F(Notifications, FromAnotherThreadWaitForThePump) {
  changeOnAnotherThread();
  std::thread(deliverQueuedNotifications).join();
  EXPECT_EQ(heard(), 0);
  deliverQueuedNotifications();
  deliverQueuedNotifications();
  EXPECT_EQ(heard(), 1);
}

TEST_F(Notifications, ThatWaitAreDroppedByAPop) {
  changeOnAnotherThread();
  run("MVSession.popNotifyCallback(); MVSession.pushNotifyCallback(hear);");
  deliverQueuedNotifications();
  EXPECT_EQ(heard(), 0);
}

TEST_F(Notifications, RunInTheEngineThatOwnsTheCallback) {
  const auto other = makeEngine();
  ASSERT_TRUE(
      other->evaluate("MVSession.pushNotifyCallback(function (n) { n.setHandled(); throw 1; })"));
  change();
  EXPECT_EQ(heard(), 0);
  EXPECT_TRUE(other->getError().empty());

  other->shutdown();
  change();
  EXPECT_EQ(heard(), 1);
}

TEST_F(Notifications, LeaveTheHostsStackAsItWas) {
  static int hostHeard = 0;
  run("MVSession.popNotifyCallback()");
  session().PushNotifyCallback([](QNotifyRef) { ++hostHeard; }, nullptr, 0);
  run("MVSession.pushNotifyCallback(hear)");

  KtScript::Engine::invalidateClassAll("MVSession");
  session().PopNotifyCallback();
  change();
  EXPECT_EQ(hostHeard + heard(), 0);
}

}  // namespace
}  // namespace MVScripting
