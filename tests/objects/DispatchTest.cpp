// What a script cannot see or bring about by itself.

#include <morvane/procedures.h>

#include "ScriptFixture.h"
#include "platform/ktcore/ScopeGuard.h"

namespace MVScripting {
namespace {

using namespace KtCore;
using Dispatch = ScriptFixture;

TEST_F(Dispatch, SomeFailuresAreRecordedAndOthersAnsweredAlone) {
  constexpr bool kRecorded = true;
  constexpr bool kAlone = false;
  const struct {
    const char* object;
    const char* member;
    const char* args;
    Code code;
    bool isRecorded;
  } cases[] = {
      {"a", "download", "[]", kBadArgument, kAlone},
      {"a", "getRootAsset", "[5]", kWrongArgumentType, kAlone},
      {"new MVProject()", "getRootAsset", "[[]]", kRuntimeFailure, kRecorded},
      {"a", "==", "[a]", kBadArgument, kRecorded},
      {"a", "==", "[5, false]", kWrongArgumentType, kAlone},
      {"server", "exploreProjects", "[]", kBadArgument, kRecorded},
      {"new MVNode()", "exploreNodes", "[[]]", kRuntimeFailure, kAlone},
      {"MVSession", "visitServer", "[42]", kWrongArgumentType, kRecorded},
      {"MVSession", "visitServer", "[a]", kWrongArgumentType, kAlone},
      {"MVSession", "connectServer", "['', '', 5]", kWrongArgumentType, kAlone},
      {"MVSession", "setMountRootPath", "[5]", kWrongArgumentType, kAlone},
      {"MVSession", "getSpecialNode", "[]", kWrongArgumentType, kRecorded},
      {"MVSession", "getKnownProject", "[]", kBadArgument, kAlone},
      {"MVSession", "pushNotifyCallback", "[]", kBadArgument, kAlone},
      {"new MVSearchNode()", "getResultPage", "[0, 1]", kRuntimeFailure, kAlone},
      {"new MVSearchNode()", "setViewPageRange", "[0, 1]", kRuntimeFailure, kRecorded},
      {"MVAsset", "getInterface", "[5]", kWrongArgumentType, kRecorded},
  };
  for (const auto& [object, member, args, code, isRecorded] : cases) {
    SCOPED_TRACE(std::string(member) + args);
    Variant result = "stale";
    Error errors;
    EXPECT_EQ(
        run(object).getLiveObject()->callByName(member, *run(args).getArray(), result, &errors),
        code);
    EXPECT_EQ(errors.getCode(), isRecorded ? code : kOk);
    EXPECT_FALSE(result.isDefined());
  }
}

TEST_F(Dispatch, AnExceptionBecomesARuntimeFailure) {
  const Variant instant = run("var list = new MVAttributeList(); new MVDateTime()");
  const ScopedValue throwing(coreThrows, true);
  EXPECT_EQ(codeOf("new MVDateTime()"), kRuntimeFailure);
  EXPECT_EQ(codeOf("list.getDateTimeValue('ns', 'name')"), kRuntimeFailure);
  EXPECT_EQ(instant.getLiveObject()->initialize({}, nullptr), kRuntimeFailure);
}

TEST_F(Dispatch, AnObjectResultNeedsARunningScript) {
  const Variant list =
      run("var list = new MVAttributeList(); list.setInt32Value('ns', 'n', 7); list");
  Variant result = "stale";
  Error errors;
  EXPECT_EQ(list.getLiveObject()->callByName("getInt32Value", *run("['ns', 'n']").getArray(),
                                             result, &errors),
            kOk);
  EXPECT_FALSE(result.isDefined());
  EXPECT_EQ(errors.getCode(), kOk);
  EXPECT_EQ(run("list.getInt32Value('ns', 'n').value"), Variant(7));
}

TEST_F(Dispatch, WithoutASessionOnlyOneMemberIsSilent) {
  registerProductClasses({}, StartUp::kHost);
  EXPECT_EQ(run("MVSession.isValid"), Variant(false));
  EXPECT_EQ(codeOf("MVSession.suppressUIIsEnabled"), kRuntimeFailure);
  EXPECT_EQ(codeOf("MVSession.pushNotifyCallback(function () {})"), kRuntimeFailure);
  EXPECT_FALSE(run("MVSession.requestUserPreferencSetting(true)").isDefined());
}

TEST_F(Dispatch, OnlyAnExternalLibraryOffersNotify) {
  EXPECT_EQ(registerProductClasses(session(), StartUp::kHost).size(), 35);
  EXPECT_EQ(registerProductClasses(session(), StartUp::kExternalLibrary).size(), 36);
  EXPECT_EQ(codeOf("new MVNotify().data"), kRuntimeFailure);
}

TEST_F(Dispatch, AnAuthenticationIsFilledIn) {
  const auto newRequest = reinterpret_cast<QSInternalAuthenticationNewProc>(KDXGetGetProcAddress()(
      "QInternalInterface", "AuthenticationNew", "QSInternalAuthenticationNewProc"));
  const orvex::q::QAuthentication request(newRequest());
  EXPECT_EQ(KtCore::kOk,
            engine_->getGlobalObject().putByName("r", makeRef<MVAuthentication>(request)));

  run("r.user = 'ann'; r.password = 1234; r.location = 'here'; r.realm = 'art';"
      "r.persist = 'yes'; r.retries = -1; r.setCanceled();");
  EXPECT_EQ(
      run("[r.user, r.password, r.location, r.realm, r.persist, r.retries].join()").getString(),
      "ann,1234,here,art,true,4294967295");
  EXPECT_TRUE(request.GetCanceled());
  EXPECT_EQ(run("r.getCanceled()"), Variant(true));
}

}  // namespace
}  // namespace MVScripting
