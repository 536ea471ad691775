#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "coreclient/CoreConnection.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"
#include "scripting/model/MVGlobals.h"
#include "scripting/objects/ObjectClasses.h"
#include "scripting/objects/ProductClasses.h"

namespace MVScripting {

// An engine with the product's classes over the local core, and the globals `server`, `a` and `b`:
// its server and two projects.
class ScriptFixture : public testing::Test {
 protected:
  // While set, the core throws when it is asked for a new date-time.
  static inline bool coreThrows = false;

  ScriptFixture() {
    KtCore::InitTerm::init();
    KtScript::InitTerm::init();
    KDXInitialize3(0, 0, 0, 0, 0, 0, 0, 1);
    connection_.emplace(getProc, nullptr);
    registerProductClasses(session(), StartUp::kExternalLibrary);
    engine_ = makeEngine();
    run("var server = MVSession.exploreServers([]).serverList.getAt(0);"
        "var a = server.createProject('A', '', []).newProject;"
        "var b = server.createProject('B', '', []).newProject;");
  }

  ~ScriptFixture() override {
    engine_->shutdown();
    engine_ = nullptr;
    KtScript::InitTerm::exit();
    KtCore::InitTerm::exit();
    connection_.reset();
    KDXTerminate();
  }

  static KtCore::Ref<KtScript::Engine> makeEngine() {
    auto engine = KtScript::Engine::createEngine();
    engine->getGlobalObject().addComponent(*KtCore::makeRef<MVGlobals>());
    return engine;
  }

  const orvex::q::QSession& session() const { return connection_->session(); }

  Variant run(const KtCore::String& script) {
    Variant result;
    EXPECT_TRUE(engine_->evaluate(script, &result)) << engine_->getError().getFullText();
    return result;
  }

  Code codeOf(const KtCore::String& script) {
    engine_->evaluate(script);
    return engine_->getError().getCode();
  }

  orvex::q::QProject project(const char* name) { return run(name).as<MVProject>()->handle(); }

  KtCore::Ref<KtScript::Engine> engine_;

 private:
  static KDXProc getProc(const char* interfaceName, const char* name, const char* typeName) {
    static KDXProc newDateTime = nullptr;
    const KDXProc real = KDXGetGetProcAddress()(interfaceName, name, typeName);
    if (std::strcmp(interfaceName, "QDateTimeInterface") || std::strcmp(name, "New")) return real;
    newDateTime = real;
    return reinterpret_cast<KDXProc>(+[] {
      if (coreThrows) throw std::bad_alloc();
      return reinterpret_cast<QDateTimeRef (*)()>(newDateTime)();
    });
  }

  std::optional<CoreConnection> connection_;
};

}  // namespace MVScripting
