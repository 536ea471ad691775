// What a process without the key, or a broken one, can do to a server: nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "../harness/Eventually.h"
#include "RawPeer.h"

namespace {

using namespace std::string_literals;

class HostileInput : public testing::Test, protected RawPeer {
 protected:
  static constexpr char kAttack[] = "attacked = true";
  static constexpr char kThread[] = "morvane-3.0#thread";

  void TearDown() override { EXPECT_EQ(evaluate("typeof attacked"), "undefined"); }

  Host server_;
};

TEST_F(HostileInput, AnythingButAValidDigestGets53) {
  const std::string text = request(7, "Result Error", kAttack);
  std::string altered = sign(text);
  altered.back() = 'E';
  for (const std::string& forged :
       {text, "@PN>MD5:\n" + text, "@PN>MD5:ABC\n" + text, altered, "Type:Other\n" + sign(text),
        "@PN>Digest:x\n" + sign(text), sign(request(7, "Error", kAttack + "\0"s))}) {
    send(forged);
    Message reply = receive();
    EXPECT_EQ(reply["Type"] + reply["Serial-Number"], "Error7") << forged;
    EXPECT_EQ(reply["@HDR>Error-Code"], "53");
    EXPECT_EQ(reply[""], "ERROR: MESSAGE REJECTED");
  }
}

TEST_F(HostileInput, TheDebuggerTakesOnlySignedRequests) {
  // A request to the debugger's endpoint, which evaluates what it is sent.
  const auto eval = [](const std::string& body) {
    const std::string text = "@PN>Version:2.05\nSender:"s + kName +
                             "\nTarget:morvane-3.0#fdtk\nType:Debug\nSerial-Number:9\n"
                             "Response-Request:Result Error\nCommand:Eval\nEngine:MVEngine\n"
                             "ProtocolVersion:3.92.112\nContent-Length:" +
                             std::to_string(body.size()) + "\n\n" + body;
    return text;
  };
  static constexpr char kDebugger[] = "morvane-3.0#fdtk";
  ASSERT_TRUE(eventually([] { return isOpen(kDebugger); }));
  send(eval(kAttack), kDebugger);
  Message reply = receive();
  EXPECT_EQ(reply["Type"] + reply["@HDR>Error-Code"], "Error53");

  send(sign(eval("1+1")), kDebugger);
  reply = receive();
  EXPECT_EQ(reply["Type"] + reply[""], "Resultnumber,2");
}

TEST_F(HostileInput, AnUnsignedPingIsNeitherAnsweredNorSignedOn) {
  send(compose("Type:ping\nECHO_REQUEST:STATUS\nSender:morvane-3.0\n", kAttack), kThread);
  send(compose("Type:ping\nECHO_REQUEST:FWDMESSAGES=raw-1.0\n"), kThread);
  send(compose("Type:ping\nECHO_REQUEST:INFO\n"), kThread);
  EXPECT_EQ(ping("FWDMESSAGES"), "UNDEFINED");
}

TEST_F(HostileInput, PosingAsAnOldPeerGetsNoChosenTypeSigned) {
  send(compose("@PN>Version:\nType:Quit\nResponse-Request:Processed\n"));
  EXPECT_EQ(receive()["Type"], "Processed");
  send(compose("@PN>Version:1.0\nType:Quit\nResponse-Request:Timeout\nTimestamp:1\nTimeout:1\n"));
  EXPECT_EQ(receive()["Type"], "Timeout");
}

TEST_F(HostileInput, ForgedRepliesCancelNoRequest) {
  send(sign(request(1, "",
                    "var m = new Parleyn(); m.target = 'raw-1.0'; m.body = 'question';"
                    "m.onResult = m.onError = function (r) { answer = r.body; }; m.send();")));
  const std::string serial = "Serial-Number:" + receive()["Serial-Number"] + "\n";
  for (const char* type : {"Error", "Timeout", "Processed", "Result"})
    send(compose(serial + "Type:" + type + "\n", "forged"));

  // Nor can the server be made to send itself the error.
  send(compose(serial + "Sender:morvane-3.0\nResponse-Request:Error\n", kAttack));
  EXPECT_EQ(evaluate("typeof answer"), "undefined");

  send(sign(compose(serial + "Type:Result\n", "genuine")));
  EXPECT_EQ(evaluate("answer"), "genuine");
}

TEST_F(HostileInput, RepliesAreNeverEvaluated) {
  for (const char* lines : {"Type:Processed\n", "Type:Custom\nResult:5\n", "Type:debug\nError:5\n",
                            "Result:5\n", "Type:Timeout\n", "Type:Log\n"}) {
    send(sign(compose(lines, kAttack)));
  }
}

TEST_F(HostileInput, GarbageAndStallingHarmNobodyElse) {
  std::string noise(1'000'000, ' ');
  std::ranges::generate(noise, std::minstd_rand());
  std::string manyHeaders;
  for (int i = 0; i < 50'000; ++i) manyHeaders += std::to_string(i) + ":\n";
  const std::string valid = sign(request(1, "", kAttack));

  for (const char* port : {kServer, kThread}) {
    for (const std::string& block :
         {""s, noise, std::string(100'000, '\n'), compose(manyHeaders),
          "Content-Length:4294967295\n\nx"s, valid.substr(0, valid.size() - 3)}) {
      send(block, port);
    }
    sendBytes("\xFF\xFF\xFF\xFF oversized", port);
    hangUp();
  }
  sendBytes("\x0F\0\0\0 and then silence"s, kThread);
}

}  // namespace
