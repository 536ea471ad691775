// The back end in one process with an engine and an IDE's endpoint.

#include <gmock/gmock.h>

#include <functional>

#include "messaging/MsgHandler.h"
#include "messaging/debugger/IDEBackend.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/InitTerm.h"

namespace KtObjects {
namespace {

using KtScript::Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Notes each message as "COMMAND BODY", and refuses breaks when told to.
class IDEHandler final : public Parleyn::MsgHandler {
 public:
  // Runs for messages to either Parleyn endpoint of the fixture, as both share one handler. The
  // atBreak hook runs before the answer is given, so a request it sends is already on its way when
  // the break is accepted. A nonzero result refuses the break, with the reply as its text.
  int32_t handle(MessageKind kind, Parleyn::Message& message, KoString& reply) override {
    const KoString command = message.getHeader("Command");
    heard.push_back(std::string(kind == MessageKind::kError ? "error" : command.view()) + " " +
                    std::string(message.body.view()));
    reply = "not now";
    if (command == "Break" && atBreak) atBreak();
    return refuseBreaks && command == "Break" ? 1 : 0;
  }

  std::vector<std::string> heard;
  bool refuseBreaks = false;
  std::function<void()> atBreak;
};

// Its IDE answers while a script waits at a break.
class Backend final : public IDEBackend {
 public:
  Backend(const char* name, Parleyn& ide) : IDEBackend(name), ide_(ide) {}

  // Called while a script waits at a break. Handling the IDE's pending messages here, on the same
  // thread, lets the break be heard and answered; without it the wait would have nobody to end it.
  bool sleep(Engine&) override {
    while (ide_.processIncoming(Parleyn::kAnySerial, true)) continue;
    return true;
  }

 private:
  Parleyn& ide_;
};

class InOneProcess : public testing::Test {
 protected:
  // Both libraries and the messaging layer come up before the endpoints, and the back end exists
  // before the engine gets it as debugger.
  void SetUp() override {
    KtCore::InitTerm::init();
    KtScript::InitTerm::init();
    ASSERT_TRUE(Parleyn::initialize("app-1.0", true));
    main_ = std::make_unique<Parleyn>("app-1.0", ideHandler_, true);
    ide_ = std::make_unique<Parleyn>("faldradesk#dbg", ideHandler_, false);
    backend_ = std::make_unique<Backend>("app-1.0", *ide_);
    engine_ = Engine::createEngine();
    engine_->setName("E");
    engine_->setDebugger(backend_.get());
    engine_->setDebugLevel(1);
  }

  // Undoes SetUp in reverse. The engine goes first because it holds a plain pointer to the back
  // end, which in turn refers to ide_.
  void TearDown() override {
    engine_->shutdown();
    engine_ = nullptr;
    backend_.reset();
    ide_.reset();
    main_.reset();
    Parleyn::terminate();
    KtScript::InitTerm::exit();
    KtCore::InitTerm::exit();
  }

  // Gives the text of the result or, on failure, of the error, so one string comparison covers
  // both outcomes.
  std::string evaluate(const char* script) {
    KtCore::Variant result;
    engine_->evaluate(script, &result);
    return engine_->getError().empty() ? result.getString().utf8()
                                       : engine_->getError().getText().utf8();
  }

  // Sends a debugger command from the IDE's endpoint to the back end. It is only sent here; the
  // engine deals with it later, while a script runs or waits.
  void request(const char* command, const char* body) {
    Parleyn::Message message;
    message.target = backend_->getEndpointName();
    message.type = "Debug";
    message.responseRequest = "Result Error";
    message.setHeader("Command", command);
    message.setHeader("ProtocolVersion", "3.92.112");
    message.setHeader("Engine", "E");
    message.body = body;
    ASSERT_TRUE(ide_->send(message, Parleyn::Launching::kSuppressed));
  }

  std::shared_ptr<IDEHandler> ideHandler_ = std::make_shared<IDEHandler>();
  std::unique_ptr<Parleyn> main_;
  std::unique_ptr<Parleyn> ide_;
  std::unique_ptr<Backend> backend_;
  KtCore::Ref<Engine> engine_;
};

// The refused break lets the first script go on to its last value. The Eval is then met by a
// running script rather than a waiting one, so it is answered with an error instead of a result.
TEST_F(InOneProcess, ABreakThatTheIDERefusesEndsTheWaitAndLeavesTheEngineBusy) {
  ideHandler_->refuseBreaks = true;
  EXPECT_EQ(evaluate("debugger; 'went on'"), "went on");

  // The engine's data outlives that script; the next one is no longer at a break.
  request("Eval", "1+1");
  // The loop is long enough for the engine to look at its messages while it runs, which is when
  // the waiting Eval gets its answer.
  EXPECT_EQ(evaluate("for (var i = 0; i < 3000000; ++i); 'done'"), "done");
  while (ide_->processIncoming(Parleyn::kAnySerial, true)) continue;
  engine_->shutdown();
  while (ide_->processIncoming(Parleyn::kAnySerial, true)) continue;

  ASSERT_EQ(ideHandler_->heard.size(), 4u);
  EXPECT_EQ(ideHandler_->heard[0], "ConnectRequest E,running\n");
  EXPECT_THAT(ideHandler_->heard[1], HasSubstr("Break global (:1)\n"));
  EXPECT_THAT(ideHandler_->heard[2], HasSubstr("error ENGINE BUSY"));
  EXPECT_EQ(ideHandler_->heard[3], "Exit ");
}

// Each print is preceded by its own ConnectRequest, even the second. The body lacks ",running"
// because no script is running here.
TEST_F(InOneProcess, PrintingConnectsFirst) {
  backend_->print(*engine_, "hello");
  backend_->print(*engine_, "again");
  while (ide_->processIncoming(Parleyn::kAnySerial, true)) continue;
  EXPECT_THAT(ideHandler_->heard, ElementsAre("ConnectRequest E\n", "Print hello",
                                              "ConnectRequest E\n", "Print again"));
}

TEST_F(InOneProcess, AtDebugLevelZeroAnIDEThatRunsStillHearsPrints) {
  engine_->setDebugLevel(0);
  backend_->print(*engine_, "hello");
  while (ide_->processIncoming(Parleyn::kAnySerial, true)) continue;
  EXPECT_THAT(ideHandler_->heard, ElementsAre("ConnectRequest E\n", "Print hello"));
}

// The Halt is sent from inside the IDE's handling of the break, so it reaches a script that is
// still waiting. The second evaluation shows that the abort does not stick to the engine.
TEST_F(InOneProcess, AHaltAtABreakEndsThatScriptOnly) {
  ideHandler_->atBreak = [this] { request("Halt", ""); };
  EXPECT_EQ(evaluate("debugger; 'went on'"), "The script was aborted");
  ideHandler_->atBreak = nullptr;
  EXPECT_EQ(evaluate("for (var i = 0; i < 3000000; ++i); 'done'"), "done");
}

}  // namespace
}  // namespace KtObjects
