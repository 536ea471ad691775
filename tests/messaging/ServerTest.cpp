// morvane-run as its peers see it.

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "../harness/Eventually.h"
#include "RawPeer.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

class Server : public testing::Test, protected RawPeer {};

void expectTree(const std::string& tree) {
  std::istringstream rows(tree);
  for (std::string row; std::getline(rows, row);)
    EXPECT_THAT(row, MatchesRegex("/[^;]*;[01];[^;]+;[^;]*(;.*)?"));
}

TEST_F(Server, SendsTheRepliesThatAreAskedForInOrder) {
  const Host host;
  send(sign(request(7, "Received Result Error Processed", "6 * 7")) +
       sign(request(8, "Result Error", "throw new Error('no')")));
  std::string replies;
  for (int i = 0; i < 4; ++i) {
    Message reply = receive();
    replies += reply["Type"] + reply["Serial-Number"] + "(" + reply[""] + ") ";
  }
  EXPECT_THAT(replies,
              MatchesRegex(R"(Received7\(\) Result7\(42\) Processed7\(\) Error8\(.*no\) )"));
}

TEST_F(Server, ABusyApplicationAcknowledgesButEvaluatesOnlyAtItsNextPump) {
  std::ofstream("busy.js") << R"(
    function pause(ms) { for (var end = Date.now() + ms; Date.now() < end;); }
    pause(20);
    Parleyn.pump();
    var phase = "working";
    while (!Parleyn.isRunning("signal#go")) pause(1);
    phase = "done";)";
  const Host host({"--serve", "busy.js"});
  ASSERT_TRUE(eventually([this] { return ping("STATUS") == "BUSY"; }));

  send(sign(request(7, "Received Result", "phase")));
  EXPECT_EQ(receive()["Type"], "Received");
  EXPECT_THAT(ping("INFO", "messages"), HasSubstr("/in/msg7/body/text;0;Text;phase\n"));

  const RawPeer go("signal#go");
  EXPECT_EQ(receive()[""], "done");
}

TEST_F(Server, ReadsIdleHoweverLongItWaits) {
  const Host host;
  const auto millisecondsIn = [](const std::string& tree, const std::string& label) {
    return std::stod(tree.substr(tree.find(label) + label.size()));
  };
  // Pumps closer together than 10 ms are not measured, so the messages that make the host pump
  // come a little further apart than that.
  ASSERT_TRUE(eventually([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    return evaluate("1") == "1" &&
           millisecondsIn(ping("INFO", "thread"), "Avg. pump interval;") > 0;
  }));
  ASSERT_TRUE(eventually([&] { return ping("STATUS") == "IDLE"; }));
  EXPECT_TRUE(eventually([&] {
    EXPECT_EQ(ping("STATUS"), "IDLE");
    const std::string tree = ping("INFO", "thread");
    return millisecondsIn(tree, "Last pump;") > 12 * millisecondsIn(tree, "Avg. pump interval;");
  }));
}

TEST_F(Server, DescribesItself) {
  const Host host;
  EXPECT_EQ(ping("ECHO_REQUEST"), "ECHO_RESPONSE");
  EXPECT_THAT(ping("SETUPTIME"), MatchesRegex("thread=[0-9]+ms, (lost|left)=[0-9]+ms"));

  const std::string tree = ping("INFO");
  expectTree(tree);
  EXPECT_THAT(
      tree, AllOf(HasSubstr("/morvane-3.0/context/messages/authentication;0;Authentication;ON;\n"),
                  HasSubstr("/morvane-3.0/thread;1;Thread;morvane-3.0#thread;\n"),
                  HasSubstr("/messages/morvane-3.0/morvane-3.0;1;morvane-3.0;(main);\n"),
                  HasSubstr("/targets/connector;0;Connector;HBL;\n")));
  EXPECT_THAT(tree, MatchesRegex(".*/context/status;0;Status;(IDLE|PUMPING);.*"));

  EXPECT_THAT(
      ping("DIAGNOSTICS"),
      AllOf(
          StartsWith(
              "Parleyn Diagnostics\n----------------------\n\n\tInfo: \n\t\tName = morvane-3.0\n"),
          EndsWith("\t\tGroups = (no groups defined)\n----------------------\n")));
}

TEST_F(Server, ForwardsItsTrafficToADebugger) {
  const Host host;
  EXPECT_EQ(ping("FWDMESSAGES=raw-1.0"), "raw-1.0");
  send(sign(compose("Serial-Number:7\nOdd;Name:a;b\n", "1; 2\n3")));

  // Each report follows a probe of whether the debugger still runs.
  for (std::set<std::string> events;
       events != std::set<std::string>{"added", "picked", "processed"};) {
    Message report = receive();
    if (report["Type"] != "Debug") continue;
    EXPECT_EQ(report["Command"] + report["MsgRoot"],
              "FWDMESSAGES/messages/morvane-3.0/morvane-3.0/in");
    const std::string& tree = report[""];
    expectTree(tree);
    EXPECT_THAT(tree, HasSubstr("/msg7/headers/Odd Name;0;Odd Name;a b;\n"));
    const size_t event = tree.rfind("];") + 2;
    events.insert(tree.substr(event, tree.rfind(';') - event));
  }
}

TEST_F(Server, ItsNamesAreFreeAtOnceWhenItIsKilled) {
  Host first;
  first.kill();
  const Host second;
  EXPECT_EQ(evaluate("'second'"), "second");
  EXPECT_EQ(ping("ECHO_REQUEST"), "ECHO_RESPONSE");
}

}  // namespace
