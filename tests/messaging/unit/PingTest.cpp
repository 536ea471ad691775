#include "Fixture.h"
#include "messaging/diagnostics/DiagnosticsTree.h"
#include "messaging/diagnostics/MessageLog.h"

namespace KtObjects {
namespace {

using Pings = Messaging;

TEST_F(Pings, GetAnAnswerOrTheReasonWhyNot) {
  install(registrations({"installed-1.0", "app-1.0"}));
  start();
  const InterAppStream mute("mute-1.0#thread");
  const struct {
    const char *target, *question;
    int32_t seconds;
    const char* answer;
  } cases[] = {
      {"app-1.0", "", 60, "ECHO_RESPONSE"},
      {"app-1.0", "MAIN", 60, "MAIN"},
      {"app-1.0", "no row", 60, "UNDEFINED"},
      {"app-1.0", "a\nb", 60, "MSGTOSTRINGERROR"},
      {"installed", "", 60, "ISNOTRUNNING"},
      {"absent", "", 60, "ISNOTINSTALLED"},
      {"", "", 60, "INVALIDSPEC"},
      {"mute-1.0", "", 0, "NOERROR"},
      {"mute-1.0", "", 1, "Timeout"},
      {"allRunningApps", "", 60, "ECHO_RESPONSE"},
  };
  for (const auto& [target, question, seconds, answer] : cases)
    EXPECT_EQ(Parleyn::ping(target, question, seconds), answer) << target;

  int reached = 0;
  pingTargets(Ping::kEveryTarget, true, "", 1, 60, {}, &reached);
  EXPECT_EQ(reached, 1);
}

TEST_F(Pings, TakeOnlyAFreshSignedAnswerFromTheirTarget) {
  start();
  InterAppStream other("other-1.0#thread");
  const auto answer = [](const char* sender, const char* value) {
    Message message = makeMessage("app-1.0#ping", "");
    message.sender = sender;
    message.setHeader("ECHO_REQUEST", value);
    return message;
  };
  sendMessage(other, answer("other-1.0#thread", "stale"));
  std::jthread answering([&] {
    await(other, 1);
    KoString withoutDigest;
    answer("other-1.0#thread", "unsigned").toText(withoutDigest);
    other.send("app-1.0#ping", withoutDigest);
    sendMessage(other, answer("third-1.0#thread", "foreign"));
    sendMessage(other, answer("other-1.0#thread", "right"));
  });
  EXPECT_EQ(Parleyn::ping("other-1.0", "STATUS", 60), "right");
}

TEST_F(Pings, RowsGoWhenDueOrWhenTheirLaunchIsConfirmed) {
  start();
  thread().setRow("LAUNCHPARAMS:app-1.0", "line");
  EXPECT_EQ(Parleyn::ping("app-1.0", "LAUNCHPARAMS:app-1.0", 60), "line");
  EXPECT_EQ(Parleyn::ping("app-1.0", "LAUNCHED", 60), "LAUNCHED");
  EXPECT_EQ(thread().getRowValue("LAUNCHPARAMS:app-1.0"), "");

  EXPECT_TRUE(!thread().setRowTimeout("due", -1) && thread().setRow("due", "x") &&
              thread().setRowTimeout("due", -1));
  EXPECT_TRUE(eventually([] { return thread().getRowValue("due").empty(); }));
}

using Log = Messaging;

TEST_F(Log, GoesToTheMainEndpointAndToADebuggerWhileItIsOn) {
  start();
  InterAppStream debugger("debugger-1.0#port");
  EXPECT_EQ(Parleyn::ping("app-1.0", "FWDLOGS=debugger-1.0#port", 60), "debugger-1.0#port");
  ParleynUtils::logText("unheard");
  Parleyn::getProcessContext()->setLogging(true);
  ParleynUtils::logText("heard");
  Parleyn::pump(Parleyn::kPumpAll);
  EXPECT_THAT(handled_, ElementsAre("log PN LOG ------------------\nheard"));
  const std::vector<Message> probeAndReport = await(debugger, 2);
  EXPECT_EQ(probeAndReport[1].getHeader("MsgRoot"), "/log/app-1.0");

  Parleyn::ping("app-1.0", "FWDLOGS=", 0);
  EXPECT_TRUE(eventually([this] { return !main_->hasHandler("FWDLOGS", -1); }));
  Message request = makeMessage("app-1.0", "body");
  request.serialNumber = 42;
  request.setHeader("Mark", "x");
  main_->send(request, Parleyn::Launching::kSuppressed);
  Parleyn::pump(Parleyn::kPumpAll);
  ASSERT_EQ(handled_.size(), 4u);
  EXPECT_THAT(handled_[2],
              testing::MatchesRegex("log PN RECEIVED------------------\nTarget: app-1.0\nSender: "
                                    "app-1.0\nType: Faldra\nNow: [0-9]+\n"
                                    "Serial-Number:42\nVersion:2.05\nContent-Length: 4\nCustom "
                                    "Headers:\n   Mark: x\n\nbody\n"));
}

TEST(DiagnosticsTree, ListsAMessage) {
  setenv("TZ", "UTC", true);
  Message message = makeMessage("a", "one;two\nthree");
  message.serialNumber = 42;
  message.timestamp = 3600;
  message.timeout = 5;
  message.result = 7;
  KoString tree;
  message.writeDiagnostics(tree, "/q");
  EXPECT_THAT(
      text(tree),
      AllOf(testing::StartsWith(
                "/q/msg42;1;msg[01:00:00];00000042;\n/q/msg42/version;0;@PN>Version;2.05;\n"),
            HasSubstr("/q/msg42/timeout;0;Timeout;01:00:05;\n"),
            HasSubstr("/q/msg42/request;0;Response-Request;undefined;\n/q/msg42/"
                      "headers;0;Headers;(no headers);\n"),
            testing::EndsWith(
                "/q/msg42/result;0;Result;7;\n/q/msg42/error;0;Error;undefined;\n"
                "/q/msg42/body;1;Body;13 bytes;\n/q/msg42/body/text;0;Text;one two\n")));
}

TEST(DiagnosticsTree, IsRenderedUpToItsFirstMalformedLine) {
  const std::string head = "Parleyn Diagnostics\n----------------------\n\nApp: \n\tX = 1\n";
  const std::string tail = "----------------------\n";
  const std::string rows = "/app;1;App;;\n/app/x;0;X;1;ignored\n";
  EXPECT_EQ(ParleynUtils::renderDiagnostics(rows + "/a;0;Empty;\n/a;0;Last;y"),
            head + "Empty\nLast = y\n" + tail);
  for (const char* malformed : {"/a;2;x;y;", "/a;1;;y;", ";1;x;y;", "/a;1;x", ""}) {
    EXPECT_EQ(ParleynUtils::renderDiagnostics(rows + malformed + "\n/b;0;Unread;;\n"), head + tail)
        << malformed;
  }
}

}  // namespace
}  // namespace KtObjects
