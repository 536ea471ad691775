#include "scripting/objects/HostCall.h"

#include "ScriptFixture.h"

namespace MVScripting {
namespace {

using namespace KtCore;
using HostCalls = ScriptFixture;

// The calls have no arguments: a refusal comes before they are counted.
TEST_F(HostCalls, GuardedMembersRefuseOtherProjects) {
  for (const char* member :
       {"%s.copyAssets()", "%s.duplicateAsset()", "%s.moveAssets()", "%s.renameAsset()",
        "%s.deleteAssets()", "%s.removeReplicas()", "%s.deleteVersions()", "%s.getLoginPassword()",
        "%s.removeAlternates()", "%s.removeMembers()", "%s.genericCall()",
        "%s.removeWorkingStore()", "MVNode.getInterface(%s).rename()",
        "MVNode.getInterface(%s).move()", "MVNode.getInterface(%s).copy()",
        "server.renameProject(%s, 5, [])", "server.copyProject(%s, 'C', 5)",
        "server.deleteProject(%s, 5)"}) {
    SCOPED_TRACE(member);
    const Code unguarded = codeOf(String::print(member, "b"));
    EXPECT_NE(unguarded, kPermissionDenied);

    const HostCall call(project("a"), HostCall::Purpose::kSaveAVersion);
    EXPECT_EQ(codeOf(String::print(member, "b")), kPermissionDenied);
    EXPECT_EQ(codeOf(String::print(member, "a")), unguarded);
  }
}

// A server's members ask only once their project argument, and for copyProject the new name, have
// passed their tests; the other guarded members ask before any test.
TEST_F(HostCalls, ServerMembersRefuseOnceTheirProjectHasPassed) {
  const HostCall call(project("a"), HostCall::Purpose::kMenu);
  const struct {
    const char* member;
    Code code;
  } cases[] = {
      {"server.renameProject(b)", kBadArgument},
      {"server.deleteProject(b)", kBadArgument},
      {"server.renameProject(5, 'x', [])", kWrongArgumentType},
      {"server.copyProject(b, 5, [])", kWrongArgumentType},
      {"server.renameProject(b, 5, [])", kPermissionDenied},
      {"server.deleteProject(b, 5)", kPermissionDenied},
      {"MVNode.getInterface(b).rename(5)", kPermissionDenied},
  };
  for (const auto& [member, code] : cases) EXPECT_EQ(codeOf(member), code) << member;
}

TEST_F(HostCalls, ACallWithoutAProjectRefusesAllButUnguardedMembers) {
  const HostCall call({}, HostCall::Purpose::kMenu);
  EXPECT_EQ(codeOf("a.deleteAssets()"), kPermissionDenied);
  EXPECT_EQ(codeOf("new MVProject().deleteAssets()"), kBadArgument);
  EXPECT_EQ(codeOf("new MVNode().rename()"), kBadArgument);
  EXPECT_EQ(codeOf("server.copyProject(a, 5, [])"), kWrongArgumentType);
  EXPECT_EQ(codeOf("server.shareProject(a, []); a.getLoginName([])"), kOk);
}

}  // namespace
}  // namespace MVScripting
