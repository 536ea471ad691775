#include <gtest/gtest.h>
#include <morvane/morvane.h>

#include <algorithm>
#include <random>

#include "coreclient/CoreConnection.h"
#include "coreclient/q/QStatus.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"

namespace {

using KtScript::Engine;

bool isStarted() { return KtCore::LiveObject::getFactory("Morvane") != nullptr; }

bool holds(Engine& engine, const char* condition) {
  KtCore::Variant value;
  return engine.evaluate(condition, &value) && value.getBool();
}

TEST(LifeCycle, InitializeIsCounted) {
  const KtCore::String name = "answer";
  const KtCore::Ref object = KtCore::makeRef<KtCore::LiveObject>();
  EXPECT_EQ(KtCore::kOk, object->putByName("value", 42));
  EXPECT_FALSE(DefineGlobalObject(object.get(), &name));

  ASSERT_TRUE(Initialize(nullptr, nullptr, nullptr, 0));
  ASSERT_TRUE(Initialize(nullptr, nullptr, nullptr, 0));
  Terminate();
  EXPECT_TRUE(DefineGlobalObject(object.get(), &name));
  EXPECT_TRUE(holds(*GetEngine(), "answer.value == 42 && MVSession.isValid && !this.MVNotify"));
  EXPECT_NE(GetSession(), nullptr);

  Terminate();
  EXPECT_EQ(GetEngine(), nullptr);
  EXPECT_FALSE(isStarted());
}

TEST(LifeCycle, AHostsEngineOutlivesTheLibrary) {
  KtCore::InitTerm::init();
  KtScript::InitTerm::init();
  const KtCore::Ref engine = Engine::createEngine();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(Initialize(engine.get(), nullptr, nullptr, 0));
    EXPECT_EQ(GetEngine(), engine.get());
    EXPECT_TRUE(holds(*engine, "var status = new MVStatus(); MVSession.isValid"));
    Terminate();
    EXPECT_TRUE(holds(*engine, "typeof print == 'function' && typeof alert == 'function'"));
    engine->evaluate("status.isSuccess; MVSession.exploreServers([]); new MVStatus()");
  }
  KtScript::InitTerm::exit();
  KtCore::InitTerm::exit();
}

TEST(LifeCycle, HandlesHaveEnginesOfTheirOwnAndBlockShutdown) {
  MVHandle* first = InitializeSDK(nullptr, nullptr, 0);
  MVHandle* second = InitializeSDK(nullptr, nullptr, 0);
  const std::vector engines = Engine::getAll();
  ASSERT_EQ(engines.size(), 2);
  EXPECT_EQ(GetSession(), nullptr);
  EXPECT_TRUE(holds(*engines[0], "mine = true"));
  EXPECT_FALSE(holds(*engines[1], "mine"));

  TerminateSDK(first);
  EXPECT_FALSE(holds(*engines[0], "true"));
  EXPECT_TRUE(holds(*engines[1], "MVSession.isValid"));

  TerminateSDK(second);
  Shutdown();
  EXPECT_TRUE(isStarted());
  Cleanup();
  Shutdown();
  EXPECT_FALSE(isStarted());
  EXPECT_EQ(KDXGetGetProcAddress(), nullptr);
}

TEST(LifeCycle, AnUnfitBrokerLeavesNoSession) {
  const auto knowsNothing = [](const char*, const char*, const char*) -> KDXProc {
    return nullptr;
  };
  ASSERT_TRUE(Initialize(nullptr, knowsNothing, nullptr, 0));
  EXPECT_EQ(GetSession(), nullptr);
  EXPECT_TRUE(holds(*GetEngine(), "!MVSession.isValid"));
  EXPECT_FALSE(RunSaveAVersion("gMVSubmit = true", 16, nullptr, nullptr, nullptr));
  Terminate();
}

TEST(LifeCycle, AHostsSessionOfAnotherKindCountsAsNone) {
  const CoreConnection host(nullptr, nullptr);
  const orvex::q::QStatus status;
  const auto notASession = reinterpret_cast<QSessionRef>(status.GetRef());
  ASSERT_TRUE(Initialize(nullptr, KDXGetGetProcAddress(), notASession, 0));
  EXPECT_NE(GetSession(), notASession);
  EXPECT_TRUE(holds(*GetEngine(), "MVSession.exploreServers([]).status.isSuccess"));
  Terminate();
}

TEST(LifeCycle, AnUnmatchedFDTerminateLeavesTheHostAlone) {
  ASSERT_TRUE(Initialize(nullptr, nullptr, nullptr, 0));
  FDTerminate();
  EXPECT_TRUE(holds(*GetEngine(), "MVSession.exploreServers([]).status.isSuccess"));
  Terminate();
}

// The sanitizers are the judge.
TEST(LifeCycle, ExportsMayComeInAnyOrder) {
  std::vector<MVHandle*> handles;
  const auto anyHandle = [&] { return handles.empty() ? nullptr : handles.front(); };
  std::vector<std::function<void()>> calls = {
      [] { Initialize(nullptr, nullptr, nullptr, 0); },
      [&] { handles.push_back(InitializeSDK(nullptr, nullptr, 0)); },
      [&] { handles.push_back(InitializeSDK(KDXGetGetProcAddress(), GetSession(), 0)); },
      [&] {
        TerminateSDK(anyHandle());
        std::erase(handles, anyHandle());
      },
      [&] {
        Cleanup();
        handles.clear();
      },
      Terminate,
      PollParleyn2,
      [] { WaitParleyn(0); },
      Shutdown,
      EvalScript,
      FDTerminate,
      [] { FDInitialize(nullptr, 0); },
      [] { DefineGlobalObject(nullptr, nullptr); },
      [] { RunDialog(nullptr); },
      [] { RunSaveAVersion(nullptr, -1, nullptr, nullptr, nullptr); },
      [&] { RunScript(anyHandle(), nullptr, nullptr, nullptr, nullptr, nullptr); },
      [&] { SetMenuScript(anyHandle(), nullptr, nullptr); },
      [&] { CreateMenu(anyHandle(), nullptr, nullptr, nullptr, nullptr); },
      [&] { ExecuteMenuItem(anyHandle(), nullptr, nullptr, nullptr); },
  };

  std::mt19937 random;
  for (int round = 0; round < 40; ++round) {
    std::ranges::shuffle(calls, random);
    for (const auto& call : calls) call();
    Cleanup();
    handles.clear();
    Shutdown();
    FDTerminate();
    ASSERT_FALSE(isStarted());
    ASSERT_EQ(KDXGetGetProcAddress(), nullptr);
  }
}

}  // namespace
