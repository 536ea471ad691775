#include <future>

#include "Fixture.h"
#include "messaging/endpoint/MessageQueue.h"

namespace KtObjects {
namespace {

using namespace std::string_view_literals;
using enum Parleyn::Launching;

class Endpoint : public Messaging {
 protected:
  void SetUp() override { start(); }

  // Makes the target count as running while its own port is not open yet.
  InterAppStream otherThread_{"other-1.0#thread"};
};

TEST_F(Endpoint, StreamsJoinBlocksAndTurnNulIntoLineFeeds) {
  InterAppStream stream("name"), second("name");
  EXPECT_TRUE(!second.isOpen() && !second.send("name", "x") && !stream.canOpen("name") &&
              stream.canOpen("free"));
  EXPECT_TRUE(stream.send("name", "a\0b"sv) && stream.send("name", "c") &&
              !stream.send("free", "d"));
  EXPECT_TRUE(stream.poll() && stream.read() && stream.read() && !stream.read());
  EXPECT_EQ(stream.takeText(), "a\nbc");
  EXPECT_TRUE(stream.isEmpty());
}

TEST_F(Endpoint, AskingWhetherANameIsFreeNeverTakesIt) {
  std::atomic<bool> done = false;
  const auto asking = std::async(std::launch::async, [&] {
    while (!done) otherThread_.canOpen("contested");
  });
  for (int i = 0; i < 300; ++i) EXPECT_TRUE(InterAppStream("contested").isOpen());
  done = true;
}

TEST_F(Endpoint, NineCanShareAName) {
  std::vector<std::unique_ptr<Parleyn>> endpoints;
  for (int i = 0; i < 9; ++i)
    endpoints.push_back(std::make_unique<Parleyn>("APP-1.0", nullptr, false));
  EXPECT_EQ(endpoints[0]->getName(), "app_1-1.0");
  EXPECT_EQ(endpoints[7]->getName(), "app_8-1.0");
  EXPECT_EQ(endpoints[8]->getName(), "");
  endpoints[7].reset();
  EXPECT_EQ(Parleyn("app_2-1.0", nullptr, false).getName(), "");
}

TEST_F(Endpoint, FindsTheHandlerForATypeAndSerial) {
  const auto forSeven = recorder("Result", 7), forAll = recorder("Result");
  EXPECT_FALSE(main_->addHandler(forSeven) || main_->addHandler(forAll) ||
               main_->addHandler(forSeven));
  EXPECT_EQ(main_->findHandler("Result", 7), forSeven);
  EXPECT_EQ(main_->findHandler("", 7), forSeven);
  EXPECT_EQ(main_->findHandler("Result", 8), forAll);
  EXPECT_FALSE(main_->findHandler("Error", 7) || main_->findHandler("", 8) ||
               main_->addHandler(recorder("Result", 8)));

  EXPECT_EQ(main_->addHandler(recorder("Result", 7)), forSeven);
  EXPECT_TRUE(!main_->deleteHandler(forSeven.get()) && main_->deleteHandlers(7) &&
              !main_->deleteHandlers(-1));
  EXPECT_EQ(main_->removeHandler("Result", 7), forAll);
}

TEST_F(Endpoint, AHandlersCodeOrExceptionBecomesAnError) {
  const Parleyn failing(
      "app-1.0#failing",
      std::make_shared<Callback>([](MessageKind, Message& message, KoString& reply) {
        if (message.body == "throw") throw 1;
        reply = "reason";
        return 7;
      }),
      false);
  main_->addHandler(std::make_shared<Callback>(
      [this](MessageKind, Message& error, KoString&) {
        handled_.push_back(
            text(concat(error.type, ' ', error.getHeader("Error-Code"), ' ', error.body)));
        return 0;
      },
      "Error"));

  for (const char* body : {"fail", "throw"}) {
    Message request = makeMessage("app-1.0#failing", body, "Result Error");
    EXPECT_TRUE(main_->send(request, kSuppressed));
    EXPECT_EQ(request.responseRequest, "Result Error Processed");
  }
  while (Parleyn::pump(Parleyn::kPumpIncoming)) {
  }
  EXPECT_THAT(handled_, ElementsAre("Faldra 7 reason", "other ", "Faldra -29 Exception", "other "));
}

TEST_F(Endpoint, AReplyNeverAsksForProcessed) {
  InterAppStream other("other-1.0");
  main_->addHandler(recorder("Result", 1));  // an own request with the peer's serial number
  Message request = makeMessage("app-1.0", "body", "Received Result");
  request.sender = "other-1.0";
  request.serialNumber = 1;
  sendMessage(other, request);
  Parleyn::pump(Parleyn::kPumpAll);
  for (const Message& reply : await(other, 2))
    EXPECT_EQ(reply.responseRequest, "") << reply.type.data();
}

TEST_F(Endpoint, TheOldestPeersGetRepliesInTheirOwnForm) {
  InterAppStream other("other-1.0");
  Message request = makeMessage("app-1.0", "body", "Result");
  request.sender = "other-1.0";
  request.serialNumber = 70;
  request.version = "";
  request.type = "Custom";
  main_->sendResult(request, "answer");
  const std::vector<Message> replies = await(other, 1);
  EXPECT_TRUE(replies[0].type == "ResultCustom" && replies[0].serialNumber == 70);
}

TEST_F(Endpoint, QueuedMessagesLeaveFirstAndInOrder) {
  Message refused = makeMessage("other-1.0", "refused", "Error");
  EXPECT_FALSE(main_->send(refused, kSuppressed));
  Parleyn::pump(Parleyn::kPumpAll);
  EXPECT_THAT(handled_, ElementsAre("error ERROR: LAUNCHING IS SUPPRESSED"));

  // The message thread keeps retrying while more are sent.
  std::optional<InterAppStream> other;
  constexpr uint32_t kCount = 300;
  for (uint32_t i = 0; i < kCount; ++i) {
    if (i == kCount / 2) other.emplace("other-1.0");
    Message message = makeMessage("other-1.0", concat(i).data());
    const bool mustGoNow = i == kCount / 2 + 10;
    const bool sent = main_->send(message, mustGoNow ? kSuppressed : kAllowed);
    EXPECT_TRUE(other ? sent || !mustGoNow : !sent) << i;
    if (i == 0) main_->sendQueued();
  }
  std::vector<Message> arrived = await(*other, kCount);
  EXPECT_NE(arrived[0].getHeader("QUEUESTAMP"), "");
  uint32_t next = 0;
  EXPECT_TRUE(eventually([&] {
    for (const Message& message : std::exchange(arrived, {})) {
      if (message.isEmptyScript()) continue;  // a probe
      EXPECT_EQ(message.body, concat(next++));
    }
    arrived = await(*other, 0);
    return next >= kCount;
  }));
}

TEST_F(Endpoint, AMessageThatDiesInAQueueIsReportedToItsSender) {
  Message stale = makeMessage("other-1.0", "queued for ten minutes", "Timeout");
  stale.setHeader("TIMEOUT_DETECTOR", "TARGET");
  stale.setHeader("QUEUESTAMP", ParleynUtils::currentSeconds() - 600);
  main_->send(stale, kAllowed);
  EXPECT_TRUE(Parleyn::pumpUntil([this] { return !handled_.empty(); }, std::chrono::minutes(1)));

  auto receiver = std::make_unique<Parleyn>("app-1.0#short-lived", nullptr, false);
  for (const char* detector : {"TARGET", "SENDER"}) {
    Message request = makeMessage("app-1.0#short-lived", "never dispatched", "Timeout");
    request.setHeader("TIMEOUT_DETECTOR", detector);
    main_->send(request, kSuppressed);
  }
  receiver.reset();
  Parleyn::pump(Parleyn::kPumpAll);
  EXPECT_THAT(handled_, ElementsAre("timeout ", "timeout "));
  EXPECT_FALSE(main_->hasOutgoing());
}

TEST_F(Endpoint, AQueuePassesOverDetectorsAndExpiredMessages) {
  ParleynData::MessageQueue queue;
  ParleynData::Notices notices;
  const auto add = [&](const char* type, int32_t serial, uint32_t age) {
    auto message = std::make_unique<Message>(makeMessage("a", "body"));
    message->sender = "a";
    message->type = type;
    message->serialNumber = serial;
    message->timeout = 50;
    message->timestamp -= age;
    queue.add(std::move(message), notices);
  };
  add("Ignore", 1, 0);
  add("Faldra", 2, 50);
  add("Faldra", 3, 0);
  add("Faldra", 4, 0);
  EXPECT_FALSE(queue.add(std::make_unique<Message>(), notices));
  EXPECT_TRUE(queue.discard(4, notices) && !queue.discard(4, notices) &&
              !queue.discard(-1, notices));
  EXPECT_EQ(queue.take(-1, notices)->serialNumber, 3);
  EXPECT_TRUE(!queue.take(-1, notices) && !queue.isEmpty());
}

TEST_F(Endpoint, ComesAndGoesWhileTheMessageThreadServesIt) {
  std::atomic<bool> done = false;
  const auto flooding = std::async(std::launch::async, [&] {
    Message request = makeMessage("app-1.0#busy", "body", "Received Timeout");
    request.sender = otherThread_.getName();
    while (!done) {
      sendMessage(otherThread_, request);
      await(otherThread_, 0);
      sleepMilliseconds(1);
    }
  });
  EXPECT_EQ(Parleyn::ping("app-1.0", "FWDMESSAGES=other-1.0#thread", 60), "other-1.0#thread");
  for (int i = 0; i < 10; ++i) {
    Parleyn busy("app-1.0#busy", nullptr, false);
    EXPECT_TRUE(eventually([&] { return busy.hasIncoming(); }));
  }
  done = true;
}

using System = Messaging;

TEST_F(System, TheFirstMainEndpointStartsItAndTheLastEndsIt) {
  EXPECT_FALSE(Parleyn::pump(Parleyn::kPumpAll) || Parleyn::terminate());
  {
    const Parleyn endpoint("app-1.0", nullptr, true);
    EXPECT_EQ(Parleyn::getOwnSpecifier(), "app-1.0");
    EXPECT_FALSE(Parleyn::initialize("app-1.0", true));
  }
  EXPECT_FALSE(Parleyn::getProcessContext());
}

TEST_F(System, AHandlerMayEndItsEndpointAndAllTheRest) {
  start();
  main_->addHandler(std::make_shared<Callback>([this](MessageKind, Message&, KoString&) {
    stop();
    return 0;
  }));
  Message quit = makeMessage("app-1.0", "quit", "Result");
  quit.serialNumber = 5;
  main_->addHandler(recorder("Result", 5));
  EXPECT_TRUE(main_->send(quit, kSuppressed, 60));
  EXPECT_THAT(handled_, IsEmpty());
}

TEST_F(System, AFailedSetUpCanBeRepeated) {
  EXPECT_FALSE(Parleyn::initialize("", true) || Parleyn::terminate());
  EXPECT_TRUE(Parleyn::initialize("app-1.0", false));
  EXPECT_EQ(Parleyn::getOwnSpecifier(), "app-1.0");
}

TEST_F(System, ANewContextTakesOverTheEndpoints) {
  start();
  const int32_t serial = Message::nextSerialNumber();
  ParleynContext::setProcessContext(std::make_unique<ParleynContext>("next-1.0"));
  EXPECT_EQ(Parleyn::getMainEndpoint(), main_.get());
  EXPECT_GT(Message::nextSerialNumber(), serial);

  EXPECT_TRUE(Parleyn::terminate());
  EXPECT_EQ(main_->getName(), "");
}

}  // namespace
}  // namespace KtObjects
