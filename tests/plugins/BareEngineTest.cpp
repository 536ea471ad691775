#include <gmock/gmock.h>

#include <filesystem>

#include "frame/external/ExternalObjectFactory.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/Debugger.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"

namespace {

using namespace KtCore;

class BareEngine : public testing::Test {
 protected:
  BareEngine() { start(); }
  ~BareEngine() override { end(); }

  void start() {
    KtCore::InitTerm::init();
    KtScript::InitTerm::init();
    KtObjects::ExternalObjectFactory::registerFactory();
    engine = KtScript::Engine::createEngine();
  }

  void end() {
    engine = nullptr;
    KtScript::InitTerm::exit();
    KtCore::InitTerm::exit();
  }

  std::string run(const String& script) {
    Variant value;
    if (engine->evaluate(script, &value)) return value.getString().utf8();
    return "error " + std::to_string(engine->getError().getCode());
  }

  Ref<KtScript::Engine> engine;
};

TEST_F(BareEngine, LoadsTheSDKAsAPlugin) {
  for (int round = 0; round < 2; ++round) {
    run("ExternalObject.searchFolders = '../lib'");
    EXPECT_EQ(
        run("var sdk = new ExternalObject('lib:libmorvane.so'); [sdk.isValid(), sdk.version]"),
        "true,1");
    EXPECT_EQ(run("var status = new MVStatus(), flags = MVFlagConstants;"
                  "[status.isSuccess, MVSession.isValid, typeof MVNotify, Morvane.MENUBAR,"
                  " typeof flags.SHARED, typeof Wexel, typeof Parleyn]"),
              "true,true,function,menubar,number,undefined,undefined");

    EXPECT_EQ(run("sdk.terminate(); [typeof MVStatus, typeof Morvane, typeof print]"),
              "undefined,undefined,undefined");
    EXPECT_EQ(run("status.isSuccess"), "error 45");
    EXPECT_EQ(run("flags.SHARED"), "error 45");

    // It can start again only once KtCore has ended.
    EXPECT_EQ(run("sdk = new ExternalObject('lib:libmorvane.so'); [sdk.version, typeof MVStatus]"),
              "0,undefined");
    EXPECT_EQ(run("sdk.isValid()"), "error 24");
    end();
    start();
  }
}

// Links to the bundle and to its code, and the path of its code, all reach the one library: it is
// initialised once, and ended once, when a script terminates it under any of them.
TEST_F(BareEngine, EveryPathToALibraryReachesTheOneLoaded) {
  namespace fs = std::filesystem;
  const std::string bundle = run("String(ExternalObject.search('lib:Probe'))");
  fs::create_directory("elsewhere");
  fs::create_directory_symlink(bundle, "elsewhere/Probe.framework");
  fs::create_symlink(bundle + "/Probe.so", "code.so");
  const std::string paths =
      "['lib:elsewhere/Probe.framework', 'lib:code.so', 'lib:" + bundle + "/Probe.so']";

  EXPECT_EQ(run("var probe = new ExternalObject('lib:Probe', 'first');" + paths +
                ".map(function (path) { return new ExternalObject(path, 'again').version })"),
            "7,7,7");
  EXPECT_EQ(run("probe.takeJournal()"), "initialize(4:first) ");
  EXPECT_EQ(run("var box = new Box(); box.label = 9;"
                "box.evaluate(\"new ExternalObject('lib:code.so').terminate()\");" +
                paths + ".map(function (path) { return new ExternalObject(path).version })"),
            "0,0,0");
  EXPECT_EQ(run("[probe.version, typeof Box]"), "0,undefined");

  // Once KtCore has ended, the library loads afresh and tells what happened to it before.
  end();
  start();
  EXPECT_EQ(run("new ExternalObject('lib:Probe').takeJournal()"),
            "finalize(123:9) unregister terminate initialize() ");
}

// A file put in the place of a loaded library's, as a rebuild does, reaches the code in use: the
// system hands that back for the path, so it is not initialised again, and it is ended once, for
// the objects made before and after.
TEST_F(BareEngine, AFileReplacingALoadedLibraryReachesTheCodeInUse) {
  namespace fs = std::filesystem;
  const std::string code = run("String(ExternalObject.search('lib:Probe'))") + "/Probe.so";
  fs::create_directory("Rebuilt.framework");
  fs::copy_file(code, "Rebuilt.framework/Rebuilt.so");
  EXPECT_EQ(run("var first = new ExternalObject('lib:Rebuilt.framework', 'first');"
                "first.takeJournal()"),
            "initialize(4:first) ");

  fs::copy_file(code, "Rebuilt.so.new");
  fs::rename("Rebuilt.so.new", "Rebuilt.framework/Rebuilt.so");
  EXPECT_EQ(run("var second = new ExternalObject('lib:Rebuilt.framework', 'second');"
                "[second.version, first.takeJournal()]"),
            "7,");
  EXPECT_EQ(run("second.terminate(); [first.version, typeof Box]"), "0,undefined");

  end();
  start();
  EXPECT_EQ(run("new ExternalObject('lib:Rebuilt.framework').takeJournal()"),
            "unregister terminate initialize() ");
}

TEST_F(BareEngine, LogsTheSearchToTheDebugger) {
  struct Console : KtScript::Debugger {
    void print(KtScript::Engine&, const String& text) override { printed += text.utf8(); }
    std::string printed;
  } console;
  engine->setDebugger(&console);

  run("ExternalObject.search('lib:Probe')");
  EXPECT_EQ(console.printed, "");
  run("ExternalObject.log = true; new ExternalObject('lib:Probe')");
  EXPECT_THAT(console.printed,
              testing::MatchesRegex("ExtObj: trying [^\n]*/Plugins/Probe.bundle\n"
                                    "ExtObj: trying [^\n]*/Plugins/Probe.framework\n"
                                    "ExtObj: entries:\n initialize\n terminate\n getversion\n"
                                    " allocmem\n freemem\n mClientInterface\n\n\n"
                                    "ExtObj: functions: make .* show\n\n"));
  engine->setDebugger(nullptr);
}

}  // namespace
