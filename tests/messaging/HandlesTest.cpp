// Messages reach the right engine as handles come and go.

#include <gtest/gtest.h>
#include <morvane/morvane.h>

#include <future>

#include "RawPeer.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktcore/WeakRef.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"

namespace {

class Handles : public testing::Test, protected RawPeer {
 protected:
  void TearDown() override { shutDown(); }

  static MVHandle* start(const std::string& script) {
    MVHandle* handle = InitializeSDK(nullptr, nullptr, 0);
    EXPECT_TRUE(KtScript::Engine::getAll().back()->evaluate(script));
    return handle;
  }

  static void shutDown() {
    Cleanup();
    Shutdown();
  }

  std::string ask(const std::string& script) {
    send(sign(request(1, "Result Error", script)));
    hangUp();
    while (!PollParleyn2()) WaitParleyn(kMVWaitForever);
    return receive()[""];
  }
};

TEST_F(Handles, ASecondStartAnswersToo) {
  for (const std::string round : {"first", "second"}) {
    start("var round = '" + round + "'");
    EXPECT_EQ(ask("round"), round);
    shutDown();
    for (const char* port : {"morvane-3.0", "morvane-3.0#thread", "morvane-3.0#ping"})
      EXPECT_FALSE(isOpen(port)) << port;
  }
}

TEST_F(Handles, TheEndpointPassesToTheHandleThatRemains) {
  MVHandle* first = start(
      "var who = 'first', m = new Parleyn(); m.target = 'raw-1.0'; m.body = '?';"
      "m.onResult = m.onTimeout = function () {}; m.send();");
  EXPECT_EQ(receive()[""], "?");
  MVHandle* second = start("var who = 'second'");
  MVHandle* third = start("var who = 'third'");
  EXPECT_EQ(ask("who"), "first");
  EXPECT_NE(ping("INFO", "messages").find("for only msg"), std::string::npos);

  TerminateSDK(third);
  TerminateSDK(first);
  EXPECT_EQ(ask("who"), "second");
  EXPECT_EQ(ping("INFO", "messages").find("msg"), std::string::npos)
      << "handlers outlived their engine";

  TerminateSDK(second);
  EXPECT_FALSE(isOpen(kServer));
  start("var who = 'fourth'");
  EXPECT_EQ(ask("who"), "fourth");
}

TEST_F(Handles, AHostsEngineIsNeverServed) {
  KtCore::InitTerm::init();
  KtScript::InitTerm::init();
  const KtCore::Ref hostEngine = KtScript::Engine::createEngine();
  hostEngine->evaluate("var who = 'host'");
  ASSERT_TRUE(Initialize(hostEngine.get(), nullptr, nullptr, 0));

  TerminateSDK(start("var who = 'first'"));
  start("var who = 'second'");
  EXPECT_EQ(ask("who"), "second");

  Terminate();
  KtScript::InitTerm::exit();
  KtCore::InitTerm::exit();
}

TEST_F(Handles, OnlyAHandleEnablesThePump) {
  ASSERT_TRUE(Initialize(nullptr, nullptr, nullptr, 0));
  send(sign(request(1, "Received Result", "1")));
  EXPECT_EQ(receive()["Type"], "Received");
  WaitParleyn(kMVWaitForever);
  EXPECT_FALSE(PollParleyn2());
  start("");
  EXPECT_TRUE(PollParleyn2());
}

TEST_F(Handles, MessagesThatOnlyTheirOwnCallbacksHoldAreCollected) {
  start(R"(
    var results = 0;
    function make() {
      var message = new Parleyn();
      message.target = "morvane-3.0";
      message.body = "1";
      message.onResult = function () { results += message.body.length; };
      return message;
    }
    var kept = make();
    make().send();)");
  const KtCore::Ref engine = KtScript::Engine::getAll().back();
  KtCore::Variant value;
  engine->evaluate("make()", &value);
  const KtCore::WeakRef<KtCore::LiveObject> forgotten = value.getLiveObject();
  value.erase();

  EXPECT_TRUE(
      engine->evaluate("for (var i = 0; i < 1000; ++i) make(); kept.send(60); results", &value));
  EXPECT_EQ(value.getInteger(), 2);
  EXPECT_EQ(forgotten.get(), nullptr);
}

TEST_F(Handles, OnlyTheForeverLimitWaitsWithoutEnd) {
  start("");
  for (const int32_t limit : {-2, -5, INT32_MIN}) WaitParleyn(limit);
}

TEST_F(Handles, AnotherThreadEndsAWait) {
  start("");
  const auto waking = std::async(std::launch::async, WakeParleyn);
  WaitParleyn(kMVWaitForever);
}

}  // namespace
