/*
 * Queues the messages for a program that is starting, and withdraws them together once the launch
 * is settled. The constructor prepares three messages and queues two; started() queues the third
 * when the process id is known, and failed() takes everything back. Handlers on the endpoint do
 * the same when a watched message is acknowledged or times out. They keep their own copy of the
 * serial numbers, so they do not need the PendingLaunch to live on.
 */
#include "messaging/launch/PendingLaunch.h"

#include <algorithm>

#include "messaging/context/ParleynContext.h"
#include "messaging/context/ParleynThread.h"
#include "messaging/launch/LaunchParams.h"

namespace KtObjects {
namespace {

using Message = Parleyn::Message;

void withdraw(Parleyn& endpoint, const std::vector<int32_t>& serials) {
  for (int32_t serial : serials) {
    endpoint.discardQueued(serial);
    endpoint.deleteHandlers(serial);
  }
}

// Whatever ends a line of script would end the comment too.
KoString asComment(std::string_view text) {
  // The null character needs its explicit length, as a plain literal would end before it. A line
  // end of several bytes becomes one space: a, U+2028, b gives "// a b".
  constexpr std::string_view kLineEnds[] = {"\n", "\r", "\u2028", "\u2029", {"\0", 1}};
  std::string comment = "// ";
  while (!text.empty()) {
    const auto* end =
        std::ranges::find_if(kLineEnds, [text](auto e) { return text.starts_with(e); });
    const bool endsLine = end != std::end(kLineEnds);
    comment += endsLine ? ' ' : text.front();
    text.remove_prefix(endsLine ? end->size() : 1);
  }
  return comment + '\n';
}

// Ends a launch when one of its messages gets a reply of one kind.
class LaunchMsgHandler : public Parleyn::MsgHandler {
 public:
  LaunchMsgHandler(Parleyn& endpoint, int32_t watched, const std::vector<int32_t>& serials)
      : endpoint_(endpoint), watched_(watched), serials_(serials) {}

  int32_t getSerialNumber() const override { return watched_; }

  int32_t handle(MessageKind, Message&, KoString&) override {
    withdraw(endpoint_, serials_);
    return 0;
  }

 protected:
  Parleyn& endpoint_;

 private:
  const int32_t watched_;
  const std::vector<int32_t> serials_;
};

class LaunchReceivedMsgHandler final : public LaunchMsgHandler {
 public:
  using LaunchMsgHandler::LaunchMsgHandler;
  KoString getType() const override { return MessageType::kReceived; }
};

// Also holds the port that tells the new process to wait for parameters.
class LaunchTimeoutMsgHandler final : public LaunchMsgHandler {
 public:
  LaunchTimeoutMsgHandler(Parleyn& endpoint, int32_t watched, const std::vector<int32_t>& serials,
                          const KoString& row, std::unique_ptr<InterAppStream> port)
      : LaunchMsgHandler(endpoint, watched, serials), row_(row), port_(std::move(port)) {}

  KoString getType() const override { return MessageType::kTimeout; }

  int32_t handle(MessageKind kind, Message& message, KoString& reply) override {
    if (const ParleynContext* context = endpoint_.getContext())
      context->getThread().setRow(row_, "");
    reply = Ping::kLaunched;
    return LaunchMsgHandler::handle(kind, message, reply);
  }

 private:
  const KoString row_;
  const std::unique_ptr<InterAppStream> port_;
};

}  // namespace

Message PendingLaunch::makeMessage(const Parleyn& main, const KoString& port,
                                   const KoString& parameters) {
  Message message;
  message.target = port;
  message.sender = main.getName();
  message.type = kLaunchParamsType;
  message.timeout = kTimeout;
  // The number is fixed here, before the message is queued, so that it can be listed and watched
  // first.
  message.serialNumber = Message::nextSerialNumber(main.getContext());
  message.body = parameters;
  return message;
}

// toProcess_ gets an empty target, as the process id comes only with started().
PendingLaunch::PendingLaunch(Parleyn& main, const KoString& specifier, const KoString& parameters)
    : main_(main), specifier_(specifier), toProcess_(makeMessage(main, {}, parameters)) {
  Message toApplication = makeMessage(main, launchParamsSpecifier(specifier), parameters);
  Message greeting = makeMessage(main, specifier, {});
  greeting.type = MessageType::kScript;
  greeting.responseRequest = concat(MessageType::kReceived, ' ', MessageType::kTimeout);
  // Both lines are comments, so the script does nothing when run; it is sent for the reply it
  // brings.
  greeting.body =
      concat(asComment(concat(Ping::kLaunchParams, ':', main.getName())), asComment(parameters));

  // Parleyn::launch has queued a message of its own for the application's port.
  serials_ = {main.findQueued(toApplication.target), toApplication.serialNumber,
              toProcess_.serialNumber, greeting.serialNumber};

  // Each handler copies serials_, so the list has to be complete before this call. It was also
  // filled before the new message for the application's port is queued, or the lookup by target
  // could find that one. Watching comes before queueing, so that no reply can find its handlers
  // missing.
  watch(greeting.serialNumber,
        std::make_unique<InterAppStream>(hasLaunchParamsSpecifier(specifier)));
  main.enqueue(std::move(toApplication));
  main.enqueue(std::move(greeting));
}

// Whichever handler runs first withdraws the messages and the handlers of them all. The port
// belongs to the timeout handler and is held as long as that lives.
void PendingLaunch::watch(int32_t serial, std::unique_ptr<InterAppStream> port) {
  main_.addHandler(std::make_shared<LaunchTimeoutMsgHandler>(
      main_, serial, serials_, launchRowName(specifier_), std::move(port)));
  main_.addHandler(std::make_shared<LaunchReceivedMsgHandler>(main_, serial, serials_));
}

// May be called only once, since it moves toProcess_ into the queue.
void PendingLaunch::started(int32_t pid) {
  toProcess_.target = processSpecifier(specifier_, pid);
  // No port here: the greeting's timeout handler already has it.
  watch(toProcess_.serialNumber, nullptr);
  main_.enqueue(std::move(toProcess_));
}

// Leaves the row of the launch alone; Parleyn::launch clears it when the start fails.
void PendingLaunch::failed() { withdraw(main_, serials_); }

}  // namespace KtObjects
