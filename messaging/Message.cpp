#include "messaging/Message.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <limits>

#include "messaging/Clock.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/diagnostics/MessageLog.h"
#include "messaging/wire/WireFormat.h"

namespace KtObjects {
namespace {

using Message = Parleyn::Message;
using namespace MessageType;

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

// The first reply field that is set.
const Wire::ReplyField* replyFieldOf(const Message& message) {
  for (const Wire::ReplyField& reply : Wire::kReplyFields) {
    if (message.*reply.field != Message::kUnset) return &reply;
  }
  return nullptr;
}

}  // namespace

Message::Message() { timestamp = ParleynUtils::currentSeconds(); }

Message::Message(const Message& other)
    : KoLockable(), MessageFields(other), headers_(other.headers_.rbegin(), other.headers_.rend()) {
  if (type.empty()) type = kScript;
}

// Field by field, so that the old body, which may be large, is never copied.
Message::Message(const Message& other, std::string_view newBody)
    : KoLockable(), headers_(other.headers_.rbegin(), other.headers_.rend()) {
  target = other.target;
  sender = other.sender;
  timeout = other.timeout;
  type = other.type.empty() ? kScript : other.type.view();
  responseRequest = other.responseRequest;
  timestamp = other.timestamp;
  serialNumber = other.serialNumber;
  received = other.received;
  result = other.result;
  error = other.error;
  folded = other.folded;
  body = newBody;
  version = other.version;
  digestStatus = other.digestStatus;
}

Message::Message(Message&& other) noexcept
    : MessageFields(std::move(other)), headers_(std::move(other.headers_)) {}

Message Message::exactCopy() const {
  Message copy;
  static_cast<MessageFields&>(copy) = *this;
  copy.headers_ = headers_;
  return copy;
}

const Message::Header* Message::findHeader(std::string_view name) const {
  const auto header = std::ranges::find(headers_, name, &Header::name);
  return header == headers_.end() ? nullptr : &*header;
}

KoString Message::getHeader(std::string_view name) const {
  const Header* header = findHeader(name);
  return header ? KoString(header->value) : KoString();
}

void Message::setHeader(std::string_view name, std::string_view value) {
  if (name.empty()) return;
  ObjectLock lock(*this);
  if (const auto header = std::ranges::find(headers_, name, &Header::name);
      header != headers_.end()) {
    header->value = value;
  } else {
    headers_.insert(headers_.begin(), {std::string(name), std::string(value)});
  }
}

void Message::setHeader(std::string_view name, int64_t number) {
  setHeader(name, std::to_string(number));
}

void Message::removeHeader(std::string_view name) {
  ObjectLock lock(*this);
  std::erase_if(headers_, [name](const Header& header) { return header.name == name; });
}

bool Message::isReservedHeader(std::string_view name) {
  return isOneOf(
      name, {Wire::kSender, Wire::kSenderID, Wire::kTarget, Wire::kTimeout, Wire::kType,
             Wire::kResponseRequest, Wire::kTimestamp, Wire::kContentLength, Wire::kSerialNumber,
             kReceived, kResult, kError, kErrorCodeHeader, Wire::kVersion});
}

MessageKind Message::getKind() const {
  if (type == kScript || type == kDebug) {
    const Wire::ReplyField* reply = replyFieldOf(*this);
    return reply ? reply->kind : MessageKind::kRequest;
  }
  for (const Wire::ReplyField& reply : Wire::kReplyFields) {
    if (type == reply.word) return reply.kind;
  }
  if (type == kTimeout) return MessageKind::kTimeout;
  if (type == kLog) return MessageKind::kLog;
  return type == kIdle ? MessageKind::kIdle : MessageKind::kOther;
}

bool Message::isCustomType() const {
  return !isOneOf(type, {kScript, kDebug, kReceive, kReceived, kResult, kError, kIdle, kTimeout,
                         kLog, kIgnore, kProcessed, kLaunched});
}

bool Message::isReply() const {
  return folded || replyFieldOf(*this) ||
         isOneOf(type, {kReceived, kResult, kError, kTimeout, kProcessed});
}

bool Message::isEmptyScript() const {
  return type == kScript && body.empty() && !replyFieldOf(*this);
}

bool Message::asksFor(std::string_view replyKind) const {
  return responseRequest.view().find(replyKind) != std::string_view::npos;
}

int64_t Message::deadline() const {
  if (timeout > 0 && timestamp > 0) return int64_t{timestamp} + timeout;
  return timeout == 0 && type == kIgnore ? 0 : std::numeric_limits<int64_t>::max();
}

bool Message::isExpired() const { return ParleynUtils::currentSeconds() >= deadline(); }

bool Message::notifyExpired(std::string_view kind, std::string_view queueName) const {
  if (!asksFor(kind) || getHeader(kTimeoutDetectorHeader) == kSenderDetects) return false;

  const bool knowsReplyTypes = !version.empty() && version != Wire::kFirstVersion;
  Message notice;
  notice.target = sender;
  notice.sender = target;
  notice.type = knowsReplyTypes ? kind : type.view();
  notice.serialNumber = knowsReplyTypes ? serialNumber : nextSerialNumber();

  ParleynUtils::logMessage("REMOVING MSG - NOTIFYING SENDER", notice);
  ParleynUtils::reportTraffic(*this, queueName, "timed out");
  Parleyn* main = ParleynContext::currentMainEndpoint();
  return main && main->send(notice, Launching::kSuppressed);
}

int32_t Message::nextSerialNumber(ParleynContext* context) {
  if (!context) context = ParleynContext::current();
  return context ? context->nextSerialNumber() : 0;
}

KoString Message::getSenderID() { return concat(kSenderIDPrefix, processID()); }

uint32_t Message::processID() {
  static std::atomic<pid_t> known = [] {
    pthread_atfork(nullptr, nullptr, [] { known = 0; });
    return 0;
  }();
  pid_t pid = known;
  if (pid == 0) known = pid = getpid();
  return Wire::asUnsigned(pid);
}

}  // namespace KtObjects
