// The road of a message from an endpoint's port to a handler.

#include "messaging/Clock.h"
#include "messaging/Specifier.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/diagnostics/MessageLog.h"
#include "messaging/endpoint/PrivateData.h"
#include "messaging/wire/MessageGlobals.h"
#include "messaging/wire/WireFormat.h"

namespace KtObjects {
namespace {

using Message = Parleyn::Message;
using ParleynData::MessageGlobals;
using ParleynData::Notices;
using namespace MessageType;

// In a queue this long, a message that would only be rejected gets no place.
constexpr size_t kCrowdedQueue = 10'000;

// The replies that end an exchange.
constexpr struct {
  const char* type;
  const char* logReason;
  const char* trafficEvent;
} kFinalReplies[] = {
    {kProcessed, "PROCESSED CLEANUP", "handled: Processed"},
    {kError, "PROCESSED ERROR", "handled: error"},
    {kTimeout, "PROCESSED TIMEOUT", "handled: time out"},
};

// Handlers see these replies as script messages whose reply field holds the kind.
void presentAsScriptReply(Message& message) {
  for (const Wire::ReplyField& reply : Wire::kReplyFields) {
    if (message.type != reply.word) continue;
    message.type = kScript;
    message.*reply.field = static_cast<int32_t>(reply.kind);
  }
}

std::unique_ptr<Message> takeNext(ParleynData::MessageQueue& queue, int32_t serial) {
  Notices notices;
  return queue.take(serial, notices);
}

void expire(ParleynData::MessageQueue& queue) {
  Notices notices;
  queue.expire(notices);
}

}  // namespace

bool Parleyn::hasIncoming() {
  return data_->inbound.waitingCount() > 0 || (data_->stream && data_->stream->poll());
}

bool Parleyn::receive() {
  locking::MutexLock lock(data_->receiving);
  return data_->stream && receiveMessages(*data_->stream, [this](Message& message) {
           accept(std::make_unique<Message>(std::move(message)));
         });
}

void Parleyn::accept(std::unique_ptr<Message> message) {
  if (message->type == kIgnore) return;
  if (MessageGlobals::get().refuses(*message)) {
    // Our rejection would reach the endpoint that it names as a genuine "Error" for the serial
    // number of its choice.
    const ParleynContext* context = getContext();
    const bool posesAsUs = context && context->findEndpoint(Specifier(message->sender, true));
    if (posesAsUs || data_->inbound.waitingCount() >= kCrowdedQueue) return;

    // Replies to old versions repeat the request's type, and we would sign one of its choice.
    message->version = MessageFields().version;
  }

  if (message->asksFor(kReceived)) {
    Message acknowledgement;
    acknowledgement.received = message->serialNumber;
    reply(*message, kReceived, &acknowledgement);
  }
  ParleynUtils::logMessage("RECEIVE", *message);
  queueIncoming(std::move(message));
}

void Parleyn::queueIncoming(std::unique_ptr<Message> message) {
  Notices notices;
  if (data_->inbound.add(std::move(message), notices)) ParleynUtils::wakeWaiters();
}

bool Parleyn::processIncoming(int32_t serial, bool dispatching) {
  expire(data_->inbound);
  receive();
  const auto message = dispatching ? takeNext(data_->inbound, serial) : nullptr;
  if (!message) return false;
  const std::weak_ptr self = data_;
  dispatch(*message);
  if (!self.expired()) finishIncoming(*message);
  return true;
}

void Parleyn::dispatch(const Message& message) {
  if (message.isEmptyScript()) return;
  if (MessageGlobals::get().refuses(message)) {
    sendError(message, "ERROR: MESSAGE REJECTED", kMessageRejected);
    return;
  }

  Message copy(message);
  Handler handler = findHandler(copy.type, copy.serialNumber);
  if (!handler) handler = findHandler(kScript, kAnySerial);
  if (!handler) return;
  presentAsScriptReply(copy);

  const std::weak_ptr self = data_;
  KoString text;
  int32_t code = kHandlerThrew;
  try {
    code = handler->handle(message.getKind(), copy, text);
  } catch (...) {
    text = "Exception";
  }
  if (self.expired()) return;
  if (handler->getSerialNumber() != kAnySerial) deleteHandler(handler.get());

  if (code != 0) {
    if (copy.asksFor(kError)) sendError(copy, text, code);
  } else if (copy.asksFor(kResult)) {
    sendResult(copy, text);
  }
}

void Parleyn::finishIncoming(const Message& message) {
  for (const auto& [type, logReason, trafficEvent] : kFinalReplies) {
    if (message.type != type) continue;
    if (!MessageGlobals::get().refuses(message)) deleteHandlers(message.serialNumber);
    ParleynUtils::logMessage(logReason, message);
    ParleynUtils::reportTraffic(message, data_->inboundPath, trafficEvent);
    return;
  }
  reply(message, kProcessed);
  ParleynUtils::logMessage("PROCESSED INCOMING MESSAGE", message);
  ParleynUtils::reportTraffic(message, data_->inboundPath, "processed");
}

}  // namespace KtObjects
