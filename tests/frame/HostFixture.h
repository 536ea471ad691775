#pragma once

#include <gmock/gmock.h>
#include <morvane/morvane.h>

#include <optional>

#include "coreclient/CoreConnection.h"
#include "coreclient/Handles.h"
#include "platform/ktscript/Engine.h"

// A host that has made both start-ups, with two mounted projects. Scripts of the handle find them
// as the globals `own` and `other`.
class HostFixture : public testing::Test {
 protected:
  void SetUp() override {
    sdk = InitializeSDK(nullptr, nullptr, 0);
    ASSERT_NE(sdk, nullptr);
    engine = KtScript::Engine::findEngine("MVEngine");
    ASSERT_TRUE(Initialize(nullptr, nullptr, nullptr, 0));
    connection.emplace(KDXGetGetProcAddress(), GetSession());

    run(R"(var server = MVSession.exploreServers([]).serverList.getAt(0);
           function mount(name) {
             var project = server.createProject(name, "", []).newProject;
             MVSession.mountProjectAt(project, name);
             return project;
           }
           function rootOf(project) { return project.getRootAsset([]).rootAsset }
           function change(project) {
             try {
               return project.deleteAssets(new MVAssetContainer(), []).isSuccess;
             } catch (error) {
               return error.number;
             }
           }
           var own = mount("Own"), other = mount("Other"), seen = [])");
    project = handleOf<orvex::q::QProject>("own");
  }

  void TearDown() override {
    project = {};
    connection.reset();
    Terminate();
    Cleanup();
    Shutdown();
  }

  // The text of the script's value in the handle's engine, outside any host call, or "error CODE".
  std::string run(const KtCore::String& script) {
    KtCore::Variant value;
    if (engine->evaluate(script, &value)) return value.getString().utf8();
    return "error " + std::to_string(engine->getError().getCode());
  }

  template <class Handle>
  Handle handleOf(const KtCore::String& expression) {
    KtCore::Variant value;
    EXPECT_TRUE(engine->evaluate(expression, &value)) << engine->getError().getFullText();
    return *value.getLiveObject()->getAs<Handle>('qBas');
  }

  static orvex::q::QCustomScript script(std::string_view text) {
    return {orvex::q::QString(), text.data(), static_cast<int32_t>(text.size())};
  }

  static std::string textOf(const orvex::q::QString& text) {
    return KtCore::String(text.GetUniString()).utf8();
  }

  MVHandle* sdk = nullptr;
  KtScript::Engine* engine = nullptr;
  std::optional<CoreConnection> connection;
  orvex::q::QProject project;
};
