#include <filesystem>
#include <fstream>
#include <functional>

#include "HostFixture.h"

namespace {

using namespace orvex::q;

// Calls back into the host from a script, as a modal dialog's event loop would.
struct Reentry : KtCore::LiveObject {
  explicit Reentry(std::function<void()> action) : action(std::move(action)) {}
  KtCore::String toString() override {
    action();
    return {};
  }
  std::function<void()> action;
};

class HostScripts : public HostFixture {
 protected:
  struct Outcome {
    bool mayGoOn;
    int32_t statusCode;
    std::string note;
    std::string output;
    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& o, std::ostream* out) {
      *out << o.mayGoOn << " " << o.statusCode << " " << o.note << " " << o.output;
    }
  };

  template <class Run>
  Outcome observe(Run runIt) {
    const QString ns(u"test"), name(u"note");
    QAttributeList attributes;
    attributes.SetStringValue(ns, name, QString(u"host"));
    QAssetList assets;
    assets.Add(handleOf<QAsset>("rootOf(own)"));
    QStatus status;

    testing::internal::CaptureStdout();
    const bool mayGoOn = runIt(assets.GetRef(), attributes.GetRef(), status.GetRef());
    const std::string output = testing::internal::GetCapturedStdout();
    if (status.IsError()) {
      EXPECT_EQ(textOf(status.GetStatusGenerator()), "Morvane SDK");
    }
    QString note;
    attributes.GetStringValue(ns, name, note);
    return {mayGoOn, status.GetStatusCode(), textOf(note), output};
  }

  Outcome runScript(const std::string& text) {
    return observe([&](QContainerRef assets, QAttributeListRef attributes, QStatusRef status) {
      return RunScript(sdk, project.GetRef(), script(text).GetRef(), assets, attributes, status);
    });
  }

  Outcome runWithoutHandle(const std::string& text) {
    return observe([&](QContainerRef assets, QAttributeListRef attributes, QStatusRef) {
      const QProjectRef ref = project.GetRef();
      return RunSaveAVersion(text.data(), static_cast<int32_t>(text.size()), &ref, &assets,
                             &attributes);
    });
  }

  const std::string edit =
      "gMVCustomParameter.setStringValue('test', 'note', 'é' + gMVAssetContainer.size);";
};

TEST_F(HostScripts, TheScriptDecidesAndEditsTheAttributes) {
  EXPECT_EQ(runScript(edit + "gMVSubmit = true"), (Outcome{true, 0, "é1", "Result: true\n"}));
  EXPECT_EQ(runScript(edit + "undefined"), (Outcome{false, 1, "é1", ""}));
  EXPECT_EQ(runScript(edit + "gMVSubmit = true;\nthrow 'x'"),
            (Outcome{false, -1, "host", "Error: line 2: Uncaught exception: x (error 54)\n"}));
  EXPECT_EQ(runScript("var e = new Error(); e.number = 14; throw e"),
            (Outcome{false, -1, "host", ""}));

  run("function loadNewInst(name) { gMVSubmit = true; return '<' + name + '>' }");
  EXPECT_EQ(runScript("? some name ").output, "Result: <some name>\n");
  EXPECT_EQ(run("gMVSubmit"), "false");
}

// The name after "?" is the host's text, handed over as it stands: nothing in it is run.
TEST_F(HostScripts, ACustomScriptsNameIsOnlyAName) {
  run("var names = []; function loadNewInst(name) { names.push(name); gMVSubmit = true }");
  for (const std::string name : {"x'); LAST = 'INJECTED'; ('", "it's", R"(back\slash)",
                                 R"(" + (LAST = 1) + ")", "line\nbreak", "\u00e9 \\u0041"}) {
    EXPECT_TRUE(runScript("?" + name).mayGoOn) << name;
    EXPECT_EQ(run("names.pop()"), name);
  }
  EXPECT_EQ(run("typeof LAST"), "undefined");

  run("loadNewInst = undefined");
  const Outcome missing = runScript("?name");
  EXPECT_EQ(missing.statusCode, -1);
  EXPECT_THAT(missing.output, testing::StartsWith("Error: "));
}

// A reference of another kind in any parameter of a script call does what a null one does there.
TEST_F(HostScripts, AReferenceOfAnotherKindCountsAsNone) {
  const std::string text =
      "function read(part) { try { return String(part()) } catch (e) { return e.number } }"
      "seen = [read(function () { return gMVProject.name }),"
      "        read(function () { return gMVAssetContainer.size }),"
      "        read(function () { return gMVCustomParameter.getAttributeCount() })];"
      "gMVSubmit = true";
  const QCustomScript ownScript = script(text);
  QAssetList assets;
  assets.Add(handleOf<QAsset>("rootOf(own)"));
  const QProjectRef ownProject = project.GetRef();
  const QContainerRef ownAssets = assets.GetRef();
  const QAttributeList attributes;
  const QAttributeListRef ownAttributes = attributes.GetRef();
  const QStatus status;

  // Each places its argument in one parameter and answers what the call did.
  using Call = std::function<bool(QRef)>;
  const auto as = []<class Kind>(QRef ref, Kind*) { return static_cast<Kind*>(ref); };
  const auto runWith = [&](QProjectRef p, QCustomScriptRef c, QContainerRef a, QAttributeListRef l,
                           QStatusRef s) { return RunScript(sdk, p, c, a, l, s); };
  const std::pair<const char*, Call> calls[] = {
      {"the project",
       [&](QRef ref) {
         return runWith(as(ref, QProjectRef()), ownScript.GetRef(), ownAssets, ownAttributes,
                        status.GetRef());
       }},
      {"the script",
       [&](QRef ref) {
         return runWith(ownProject, as(ref, QCustomScriptRef()), ownAssets, ownAttributes,
                        status.GetRef());
       }},
      {"the assets",
       [&](QRef ref) {
         return runWith(ownProject, ownScript.GetRef(), as(ref, QContainerRef()), ownAttributes,
                        status.GetRef());
       }},
      {"the attributes",
       [&](QRef ref) {
         return runWith(ownProject, ownScript.GetRef(), ownAssets, as(ref, QAttributeListRef()),
                        status.GetRef());
       }},
      {"the status",
       [&](QRef ref) {
         return runWith(ownProject, ownScript.GetRef(), ownAssets, ownAttributes,
                        as(ref, QStatusRef()));
       }},
      {"the menu script's project",
       [&](QRef ref) {
         SetMenuScript(sdk, as(ref, QProjectRef()), ownScript.GetRef());
         return true;
       }},
      {"the menu script",
       [&](QRef ref) {
         SetMenuScript(sdk, ownProject, as(ref, QCustomScriptRef()));
         return true;
       }},
      {"the project of Initialize's run",
       [&](QRef ref) {
         const QProjectRef given = as(ref, QProjectRef());
         return RunSaveAVersion(text.data(), static_cast<int32_t>(text.size()), &given, &ownAssets,
                                &ownAttributes);
       }},
  };
  KtScript::Engine& initializes = *GetEngine();
  const auto outcome = [&](const Call& call, QRef ref) {
    run("seen = 'nothing'");
    initializes.evaluate("seen = 'nothing'");
    const std::string answer = std::to_string(call(ref));
    KtCore::Variant seenThere;
    initializes.evaluate("String(seen)", &seenThere);
    return answer + " " + run("String(seen)") + " " + seenThere.getString().utf8();
  };

  testing::internal::CaptureStdout();
  for (const auto& [parameter, call] : calls) {
    // A string stands for every other kind, and a status for a string.
    EXPECT_EQ(outcome(call, QString(u"other").GetRef()), outcome(call, nullptr)) << parameter;
  }
  testing::internal::GetCapturedStdout();
}

TEST_F(HostScripts, AnExceptionInTheEvaluatorIsAFailure) {
  const auto exhaustMemory = [] { throw std::bad_alloc(); };
  EXPECT_EQ(KtCore::kOk, engine->getGlobalObject().putByName(
                             "unprintable", KtCore::makeRef<Reentry>(exhaustMemory)));
  EXPECT_EQ(runScript("gMVSubmit = true; unprintable"),
            (Outcome{false, -1, "host", "*** Out of memory ***\n"}));
}

TEST_F(HostScripts, InitializesEngineRunsThemToo) {
  EXPECT_EQ(runWithoutHandle(edit + "gMVSubmit = true; typeof own"),
            (Outcome{true, 0, "é1", "Result: undefined\n"}));
  EXPECT_FALSE(runWithoutHandle("undefined").mayGoOn);
  const Outcome thrown = runWithoutHandle(edit + "gMVSubmit = true; nothing()");
  EXPECT_FALSE(thrown.mayGoOn);
  EXPECT_EQ(thrown.note, "host");
}

TEST_F(HostScripts, OnlyTheCallsProjectCanBeChanged) {
  runScript(R"(var kept = gMVProject;
               seen = [change(gMVProject), change(gMVAssetContainer.getAt(0).project),
                       change(other)])");
  EXPECT_EQ(run("seen"), "true,true,53");
  EXPECT_EQ(run("change(other)"), "true");
  EXPECT_EQ(run("kept.name"), "error 45");
}

TEST_F(HostScripts, CallsMayNest) {
  const QProject other = handleOf<QProject>("other");
  const auto runInner = [&] {
    RunScript(sdk, other.GetRef(), script("seen.push(change(other), change(own))").GetRef(),
              nullptr, nullptr, nullptr);
  };
  EXPECT_EQ(KtCore::kOk,
            engine->getGlobalObject().putByName("dialog", KtCore::makeRef<Reentry>(runInner)));

  EXPECT_TRUE(runScript("gMVSubmit = true; String(dialog);"
                        "seen.push(change(gMVProject), change(other))")
                  .mayGoOn);
  EXPECT_EQ(run("seen"), "true,53,true,53");
}

TEST_F(HostScripts, TheHostMayEndEverythingWhileAScriptRuns) {
  const auto endEverything = [] {
    Cleanup();
    Shutdown();
  };
  EXPECT_EQ(KtCore::kOk,
            engine->getGlobalObject().putByName("dialog", KtCore::makeRef<Reentry>(endEverything)));
  EXPECT_FALSE(runScript("gMVSubmit = true; String(dialog); for (;;);").mayGoOn);
}

TEST_F(HostScripts, TheDebugLevelBelongsToTheCall) {
  EXPECT_EQ(run("Morvane.debugLevel = 1; Morvane.debugLevel"), "undefined");
  runScript(
      "seen = [3, -1, '1', 0].map(function (level) {"
      "  Morvane.debugLevel = 2; Morvane.debugLevel = level; return Morvane.debugLevel })");
  EXPECT_EQ(run("seen"), "2,2,2,0");
}

TEST_F(HostScripts, RunDialogDownloadsButRunsNothing) {
  const QFile file = handleOf<QFile>(R"(
      own.createFile(MVFolder.getInterface(rootOf(own)), "dialog.js", "", "", "text/plain", 0, "", 0,
                     new MVAttributeList(), []).newFile)");
  std::ofstream("Own/dialog.js") << "ran = true";
  run("var list = new MVAssetContainer(); list.add(rootOf(own));"
      "own.checkIn(list, '', [MVFlagConstants.ALL_LEVELS])");
  std::filesystem::remove("Own/dialog.js");

  const QRef asset = file.GetRef();
  RunDialog(&asset);
  EXPECT_EQ(std::filesystem::file_size("Own/dialog.js"), 10);
  EXPECT_FALSE(GetEngine()->evaluate("ran"));
}

}  // namespace
