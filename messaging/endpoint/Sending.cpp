// The road of a message out of an endpoint.

#include <algorithm>
#include <set>

#include "messaging/Clock.h"
#include "messaging/Targets.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/diagnostics/MessageLog.h"
#include "messaging/endpoint/PrivateData.h"
#include "messaging/wire/WireFormat.h"

namespace KtObjects {
namespace {

using Message = Parleyn::Message;
using ParleynData::MessageQueue;
using ParleynData::Notices;
using ParleynUtils::logMessage;
using namespace MessageType;

constexpr std::chrono::seconds kLongestLaunch{300};
constexpr int32_t kDefaultDetectorSeconds = 60;
constexpr char kQueueStampHeader[] = "QUEUESTAMP";

// Each failed attempt renews a message, until it has been queued for too long.
void restamp(Message& message) {
  // The first failure finds no header and takes the message's own timestamp as the time of
  // queueing; later ones read back what was stored then.
  const Message::Header* header = message.findHeader(kQueueStampHeader);
  const uint32_t queuedAt = header ? Wire::readNumber(header->value) : message.timestamp;
  message.setHeader(kQueueStampHeader, queuedAt);

  const uint32_t now = ParleynUtils::currentSeconds();
  // Queued at 1000, a message is renewed at 1599. From 1600 on it gets its old timestamp back and
  // a time-out of at most 599, which together lie in the past. The time-out stays at least 1,
  // because the queue would turn 0 into the full 600.
  if (now < int64_t{queuedAt} + MessageQueue::kLongestStay) {
    message.timestamp = now;
  } else {
    message.timestamp = queuedAt;
    message.timeout = std::clamp(message.timeout, 1, MessageQueue::kLongestStay - 1);
  }
}

}  // namespace

// Tries an endpoint in this context, then the port, and last launches the target and queues the
// message. Without a wait, the answer is true only if the message has left; one that was merely
// queued gives false.
bool Parleyn::send(Message& message, Launching launching, int32_t waitSeconds,
                   const KoString& launchParameters) {
  if (message.isEmptyScript()) return false;
  const auto fail = [&](const char* text) {
    if (message.sender.empty()) return failUnnamed(message, text);
    return sendError(message, text, kCannotSend, waitSeconds);
  };

  // Number and sender are filled in before the first possible failure, since the error answer is
  // built from them. The sender stays empty if this endpoint has no name, which is how `fail`
  // picks its way.
  if (message.serialNumber == 0 && !message.isReply())
    message.serialNumber = Message::nextSerialNumber(getContext());
  if (message.sender.empty()) message.sender = getName();
  Specifier target(message.target, true);
  if (target.empty()) return fail("ERROR: INVALID SPECIFIER");

  const bool senderDetects =
      message.getHeader(Message::kTimeoutDetectorHeader) == Message::kSenderDetects;
  if (message.type == kTimeout && message.target != message.sender && senderDetects) return false;

  message.target = std::move(target);
  message.timestamp = ParleynUtils::currentSeconds();
  // Extends the message's response request, so it must run before the message is checked and
  // written.
  requestProcessedReply(message);
  if (!message.isWritable()) return fail("ERROR: CAN'T STREAM MESSAGE TO STRING");

  const bool sent = deliverLocally(message) || sendToPort(message, launching);
  // A message that may not launch its target is not queued either. All replies are sent this way.
  if (!sent && launching == Launching::kSuppressed) return fail("ERROR: LAUNCHING IS SUPPRESSED");
  if (!sent && !launchAndEnqueue(message, launchParameters))
    return fail("ERROR: TARGET COULD NOT BE LAUNCHED");

  // Reached only by messages that were sent or queued; a failed one has returned already and gets
  // no detector.
  watchForTimeout(message);
  if (waitSeconds == 0) return sent;
  // The wait for the launch comes on top of the wait for the reply: with 10 seconds asked for, a
  // queued message can hold the caller for about 310.
  if (!sent)
    ParleynUtils::waitUntil([&] { return isTargetRunning(message.target); }, kLongestLaunch);
  return waitForReply(message, waitSeconds);
}

// "Processed" is what ends an exchange and frees its handlers. A reply bears the peer's serial
// number, so handlers under that number are not its own.
void Parleyn::requestProcessedReply(Message& message) const {
  if (message.type == kIgnore || message.type == kDebug || message.isReply() ||
      message.asksFor(kProcessed))
    return;
  // "Result" becomes "Result Processed". The empty type finds only handlers under this very serial
  // number, so a type's general handler does not trigger the request.
  if (!message.responseRequest.empty() || hasHandler("", message.serialNumber)) {
    message.responseRequest.append(' ').append(kProcessed);
  }
}

bool Parleyn::deliverLocally(const Message& message) {
  const ParleynContext* context = getContext();
  Parleyn* receiver = context ? context->findEndpoint(message.target) : nullptr;
  if (!receiver) return false;

  if (message.asksFor(kReceived)) {
    auto acknowledgement = std::make_unique<Message>(message);
    std::swap(acknowledgement->target, acknowledgement->sender);
    acknowledgement->responseRequest = "";
    acknowledgement->timeout = 0;
    acknowledgement->type = kReceived;
    acknowledgement->received = message.serialNumber;
    receiver->queueIncoming(std::move(acknowledgement));
  }
  // The receiver gets a copy, because send() still needs the message for the detector and the
  // wait.
  receiver->queueIncoming(std::make_unique<Message>(message));
  logMessage("RECEIVED", message);
  return true;
}

// A message never overtakes those queued for its target. One that may not be queued itself gets
// them out of the way first.
bool Parleyn::sendToPort(const Message& message, Launching launching) {
  const auto isBehindOthers = [&] { return findQueued(message.target) != kAnySerial; };
  if (launching == Launching::kSuppressed && isBehindOthers()) sendQueued();
  // Asked again, since sendQueued() puts back what it could not send. Both take the `sending` lock
  // themselves, so it must not be held here.
  if (isBehindOthers() || !data_->stream || !sendMessage(*data_->stream, message)) return false;
  logMessage("SEND", message);
  return true;
}

bool Parleyn::launchAndEnqueue(const Message& message, const KoString& launchParameters) {
  // A running target is not launched again; its message only joins the queue.
  if (!isTargetRunning(message.target)) {
    logMessage("TARGET IS NOT RUNNING", message);
    if (!launch(message.target, launchParameters, false, getContext())) return false;
    logMessage("LAUNCHING TARGET", message);
  }
  enqueue(message);
  logMessage("ENQUEUED OUTGOING MESSAGE", message);
  return true;
}

// The detector's own expiry notice is the request's "Timeout".
void Parleyn::watchForTimeout(const Message& request) {
  if (!request.asksFor(kTimeout) ||
      request.getHeader(Message::kTimeoutDetectorHeader) == Message::kTargetDetects)
    return;
  auto detector = std::make_unique<Message>();
  // Target and sender being equal is part of how the queue recognizes a detector when asked to
  // remove it.
  detector->target = detector->sender = request.sender;
  detector->type = kIgnore;
  detector->responseRequest = kTimeout;
  detector->serialNumber = request.serialNumber;
  // One second longer than the request: 30 gives 31, and 0 gives the default of 60. The cap before
  // the addition keeps INT32_MAX from overflowing.
  detector->timeout =
      request.timeout > 0 ? std::min(request.timeout, INT32_MAX - 1) + 1 : kDefaultDetectorSeconds;
  queueIncoming(std::move(detector));
}

bool Parleyn::waitForReply(const Message& request, int32_t waitSeconds) {
  // An exchange has ended when no handler is left under its serial number, as finishIncoming()
  // deletes them on a final reply. Pumping may destroy the endpoint, so `self` is checked before
  // `this` is used.
  const auto hasEnded = [this, self = std::weak_ptr(data_), serial = request.serialNumber] {
    return self.expired() || !hasHandler("", serial);
  };
  return waitSeconds > 0 && pumpUntil(hasEnded, std::chrono::seconds(waitSeconds));
}

bool Parleyn::reply(const Message& request, std::string_view kind, Message* answer) {
  if (!request.asksFor(kind)) return false;
  if (!answer) {
    Message empty;
    return reply(request, kind, &empty);
  }

  answer->target = request.sender;
  answer->sender = request.target;
  // An answer asks for nothing in return, so one that cannot be sent does not call for an error
  // answer of its own.
  answer->responseRequest = "";
  answer->timeout = 0;
  // The oldest peers know a reply by its reply field alone.
  const bool knowsReplyTypes = !request.version.empty();
  // For a peer without a version, the answer repeats the request's type and, given a context,
  // takes a fresh serial number.
  answer->type = knowsReplyTypes ? kind : request.type.view();
  answer->serialNumber = knowsReplyTypes || !getContext() ? request.serialNumber
                                                          : Message::nextSerialNumber(getContext());
  if (!answer->isWritable()) answer->sender = getName();
  return send(*answer, Launching::kSuppressed);
}

bool Parleyn::sendResult(const Message& request, const KoString& result) {
  Message answer(request, result);
  answer.result = request.serialNumber;
  return reply(request, kResult, &answer);
}

bool Parleyn::sendError(const Message& request, const KoString& text, int32_t code,
                        int32_t waitSeconds) {
  Message answer;
  answer.error = request.serialNumber;
  answer.body = text;
  answer.setHeader(Message::kErrorCodeHeader, code);
  reply(request, kError, &answer);
  // Lets the error reach its handler before returning, for at most `waitSeconds`; with 0 it does
  // not wait.
  if (hasHandler(kError, request.serialNumber)) waitForReply(request, waitSeconds);
  logMessage(text, request);
  return false;
}

// Replies find an endpoint by its name, so one without a name would never hear why its own
// message failed: the error is handed to its handlers here, as though it had arrived.
bool Parleyn::failUnnamed(const Message& request, const char* text) {
  logMessage(text, request);
  if (!request.asksFor(kError)) return false;
  Message answer;
  answer.sender = request.target;
  answer.type = kError;
  answer.serialNumber = answer.error = request.serialNumber;
  answer.body = text;
  answer.setHeader(Message::kErrorCodeHeader, kCannotSend);
  // The handler may destroy the endpoint, so its data is checked before the handlers of this
  // exchange are cleaned up.
  const std::weak_ptr self = data_;
  dispatch(answer);
  if (!self.expired()) finishIncoming(answer);
  return false;
}

bool Parleyn::sendQueued() {
  if (!hasOutgoing()) return false;
  Notices notices;
  locking::MutexLock lock(data_->sending);
  std::set<std::string> failedTargets;
  // Set aside until the loop ends; put back at once, they would be taken again and again.
  std::vector<std::unique_ptr<Message>> unsent;

  while (auto message = data_->outbound.take(kAnySerial, notices)) {
    if (!data_->stream || !message->isWritable()) continue;
    const std::string target(message->target.view());
    // After one failure, the target's later messages are not tried. With A1, B1, A2 queued and A1
    // failing, B1 still goes out, and A1 and A2 return in that order.
    if (!failedTargets.contains(target) && sendMessage(*data_->stream, *message)) {
      notices.log("SEND ENQUEUED MESSAGE", *message);
      continue;
    }
    failedTargets.insert(target);
    restamp(*message);
    notices.log("REQUEUED MESSAGE ", *message);
    unsent.push_back(std::move(message));
  }
  // Still under the `sending` lock, so enqueue() cannot slip a newer message in ahead of these.
  for (auto& message : unsent) data_->outbound.add(std::move(message), notices);
  return false;
}

bool Parleyn::hasOutgoing() const { return !data_->outbound.isEmpty(); }

void Parleyn::enqueue(Message message) {
  Notices notices;
  locking::MutexLock lock(data_->sending);
  data_->outbound.add(std::make_unique<Message>(std::move(message)), notices);
}

int32_t Parleyn::findQueued(std::string_view target) const {
  // Waits for a running sendQueued(), whose messages are briefly missing from the queue and would
  // be overlooked.
  locking::MutexLock lock(data_->sending);
  return data_->outbound.findByTarget(target).value_or(kAnySerial);
}

bool Parleyn::discardQueued(int32_t serial) {
  Notices notices;
  locking::MutexLock lock(data_->sending);
  return data_->outbound.discard(serial, notices);
}

}  // namespace KtObjects
