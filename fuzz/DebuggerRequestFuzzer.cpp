// Requests of a script IDE as the debugger back end receives them. The input is a stream of
// messages in their text form, read as an endpoint reads what arrives at its port, and handed one
// after another to the back end's endpoint, which dispatches them to the back end. A request that
// runs a script may stop it at a break; the requests after it are then answered at that break, as
// those of an IDE would be. Each input gets a back end and an engine of its own.

#include "FuzzInput.h"
#include "messaging/Message.h"
#include "messaging/MsgHandler.h"
#include "messaging/debugger/IDEBackend.h"
#include "platform/ktcore/Context.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"

using KtObjects::IDEBackend;
using KtObjects::KoString;
using KtObjects::Parleyn;
using KtScript::Engine;
using Message = Parleyn::Message;

namespace {

constexpr char kApplication[] = "app-1.0";
constexpr char kIDE[] = "faldradesk#dbg";
constexpr char kEngine[] = "E";

// How many times a script of one input may ask whether it goes on: enough for a few breaks and
// steps, few enough that an endless loop ends soon.
constexpr int kLongestRun = 4;

// Takes whatever reaches the application and its IDE, and answers nothing.
class Sink final : public Parleyn::MsgHandler {
 public:
  int32_t handle(KtObjects::MessageKind, Message&, KoString&) override { return 0; }
};

// The messages of the input that are still to come.
class Requests {
 public:
  explicit Requests(std::string_view text) : rest_(text) {}

  // Hands the next message to `endpoint` as its port would, or answers false at the end.
  bool deliverNext(Parleyn& endpoint) {
    if (rest_.empty()) return false;
    Message message;
    const std::string_view next = message.read(rest_);
    Fuzz::require(next.size() < rest_.size(), "reading a message takes nothing");
    rest_ = next;
    // As though it were signed with the user's key: the wire fuzzer tries the signatures.
    message.digestStatus = Message::DigestStatus::kAccepted;
    endpoint.dispatch(message);
    return true;
  }

 private:
  std::string_view rest_;
};

// Its IDE answers at a break with the next request of the input; once there are no more, the
// script goes on.
class Backend final : public IDEBackend {
 public:
  explicit Backend(Requests& requests) : IDEBackend(kApplication), requests_(requests) {}

  bool sleep(Engine&) override { return deliverNext(); }

  bool deliverNext() {
    Parleyn* endpoint = Parleyn::find(getEndpointName().view());
    Fuzz::require(endpoint != nullptr, "the back end has no endpoint");
    return requests_.deliverNext(*endpoint);
  }

 private:
  Requests& requests_;
};

std::unique_ptr<Parleyn> application;
std::unique_ptr<Parleyn> ide;
int runLeft = 0;

void drain(Parleyn& endpoint) {
  while (endpoint.processIncoming(Parleyn::kAnySerial, true)) continue;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  KtCore::InitTerm::init();
  KtScript::InitTerm::init();
  Fuzz::require(Parleyn::initialize(kApplication, true), "messaging does not start");
  application = std::make_unique<Parleyn>(kApplication, std::make_shared<Sink>(), true);
  ide = std::make_unique<Parleyn>(kIDE, std::make_shared<Sink>(), false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Requests requests(Fuzz::textOf(data, size));
  // The back end asks the callback that it finds whether a script goes on.
  runLeft = kLongestRun;
  KtCore::Context::get().setCallback([] { return --runLeft > 0; });
  {
    Backend backend(requests);
    const KtCore::Ref<Engine> engine = Engine::createEngine();
    engine->setName(kEngine);
    engine->setDebugger(&backend);
    while (backend.deliverNext()) continue;
    engine->shutdown();
  }
  KtCore::Context::get().setCallback(nullptr);
  drain(*ide);
  drain(*application);
  return 0;
}
