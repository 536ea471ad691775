#include "Fixture.h"
#include "messaging/launch/LaunchParams.h"
#include "messaging/registry/ParleynConnector.h"

namespace KtObjects {
namespace {

namespace fs = std::filesystem;

// The programs here only tell that they were started; the test plays their part on the ports.
class Launch : public Messaging {
 protected:
  void SetUp() override {
    for (const char* name : {"program", "developer", "xdg-open", "xdotool"}) {
      std::ofstream(name)
          << "#!/bin/sh\necho \"${0##*/} $DESKTOP_STARTUP_ID$*\" > partial; mv partial report\n";
      fs::permissions(name, fs::perms::owner_all);
    }
    unsetenv("DESKTOP_STARTUP_ID");
    setenv("PATH", (fs::current_path().string() + ":" + getenv("PATH")).c_str(), true);
    install("[/orvex/parleyn/ed-1.0]\nPath=" + fs::absolute("program").string() +
            "\n[/orvex/parleyn/web-1.0]\nPath=https://host.example/start"
            "\n[/orvex/parleyn/test-1.0]\nPath=/proc/self/exe\n" +
            registrations({"broken-1.0"}));
    start();
  }

  static std::string awaitReport() {
    EXPECT_TRUE(eventually([] { return fs::exists("report"); }));
    std::string line;
    std::getline(std::ifstream("report"), line);
    fs::remove("report");
    return line;
  }

  void expectNothingLeftOf(const char* target) {
    KoString tree;
    Parleyn::diagnostics(tree, false);
    EXPECT_THAT(text(tree), Not(HasSubstr("for only msg")));
    EXPECT_FALSE(main_->hasOutgoing());
    EXPECT_TRUE(getSharedStream()->canOpen(hasLaunchParamsSpecifier(target)));
  }
};

TEST_F(Launch, ParametersWaitOnBothPortsUntilTheTargetIsUp) {
  ASSERT_TRUE(Parleyn::launch("ED_2#sub", "-open x", true));
  EXPECT_EQ(awaitReport(), "program background_TIME0");
  EXPECT_FALSE(getSharedStream()->canOpen("ed-1.0#haslaunchparams"));

  const char* line = "-specifier ed_2-1.0 -nostartupscreen -instance 2 -open x";
  EXPECT_EQ(thread().getRowValue("LAUNCHPARAMS:ed-1.0"), line);
  const int32_t pid = ParleynConnector::getDefault()->getProcessID("ed_2-1.0");
  KoString parameters;
  EXPECT_TRUE(receiveOnPort(processSpecifier("ed", pid), parameters, std::chrono::minutes(1)));
  EXPECT_EQ(parameters, line);

  InterAppStream target("ed_2-1.0");
  const std::vector<Message> greeting = await(target, 1);
  main_->reply(greeting[0], "Received");
  Parleyn::pump(Parleyn::kPumpAll);
  expectNothingLeftOf("ed-1.0");
}

TEST_F(Launch, OneThatFailsOrTimesOutLeavesNothing) {
  EXPECT_FALSE(Parleyn::launch("broken", "", false));
  expectNothingLeftOf("broken-1.0");
  EXPECT_EQ(thread().getRowValue("LAUNCHPARAMS:broken-1.0"), "");

  ASSERT_TRUE(Parleyn::launch("ed", "", false));
  awaitReport();
  InterAppStream target("ed-1.0");
  await(target, 1)[0].notifyExpired("Timeout", "");
  Parleyn::pump(Parleyn::kPumpAll);
  expectNothingLeftOf("ed-1.0");
  EXPECT_EQ(thread().getRowValue("LAUNCHPARAMS:ed-1.0"), "");
}

TEST_F(Launch, RefusesOrSkipsWhatItShould) {
  EXPECT_FALSE(Parleyn::launch("ed", std::string(65'537, 'x'), false) ||
               Parleyn::launch("stranger", "", false));
  const InterAppStream running("stranger#thread");
  EXPECT_TRUE(Parleyn::launch("stranger", "", false));
  EXPECT_FALSE(main_->hasOutgoing());

  fs::create_symlink("developer", "DeveloperApp");
  ASSERT_TRUE(Parleyn::launch("ed", "-noparam", false));
  EXPECT_EQ(awaitReport(), "developer ");
  EXPECT_TRUE(getSharedStream()->canOpen("ed-1.0#haslaunchparams"));
}

TEST_F(Launch, AddressesAndWindowsGoToTheDesktop) {
  ASSERT_TRUE(Parleyn::launch("web", "", false));
  EXPECT_EQ(awaitReport(), "xdg-open https://host.example/start?sender=app-1.0");
  ParleynConnector::getDefault()->bringToFront("test");
  EXPECT_THAT(awaitReport(), testing::MatchesRegex("xdotool search .*--pid [0-9]+ windowactivate"));
}

TEST_F(Launch, ALaunchedProcessTakesItsNameFromSignedParametersOnly) {
  stop();
  InterAppStream launcher("app-1.0#haslaunchparams");
  ASSERT_TRUE(Parleyn::initialize("app-1.0", false));
  EXPECT_FALSE(Parleyn::pump(Parleyn::kPumpAll)) << "a pump does not wait for the set-up";

  Message message = makeMessage(processSpecifier("app", getpid()).data(), "-specifier forged-1.0");
  message.sender = "launcher";
  KoString withoutDigest;
  message.toText(withoutDigest);
  EXPECT_TRUE(eventually([&] { return launcher.send(message.target, withoutDigest); }));
  message.body = "x==y;\"-instance\":'3' -specifier later";
  sendMessage(launcher, message);

  EXPECT_EQ(Parleyn::getOwnSpecifier(), "app_3-1.0");
  EXPECT_EQ(thread().getRowValue("LAUNCHPARAMS"), message.body);
}

}  // namespace
}  // namespace KtObjects
