/*
 * Keeps ordinary messages in a deque and detectors in a multimap, with one lower bound on the
 * deadlines of both. Adding a message can lower that bound; expire() returns early until the clock
 * reaches it, then checks everything and computes it anew. Expiry and traffic are only recorded in
 * the caller's Notices, which must outlive the lock. take() calls expire() with the lock held, so
 * the lock has to be re-entrant.
 */
#include "messaging/endpoint/MessageQueue.h"

#include <algorithm>

#include "messaging/Clock.h"

namespace ParleynData {
namespace {

using namespace KtObjects;
using Message = Parleyn::Message;

// A reply belongs to the request it answers: 7 matches message 7, and also message 12 if its
// `result` is 7.
bool belongsTo(const Message& message, int32_t serial) {
  return serial == Parleyn::kAnySerial || serial == message.serialNumber ||
         serial == message.received || serial == message.result || serial == message.error;
}

bool isTimeoutDetector(const Message& message) {
  return message.responseRequest == MessageType::kTimeout && message.target == message.sender &&
         message.timeout > 0;
}

}  // namespace

void MessageQueue::setName(const KoString& name) {
  ObjectLock lock(*this);
  name_ = name;
}

bool MessageQueue::add(std::unique_ptr<Message> message, Notices& notices) {
  if (!message || message->sender.empty() || message->target.empty()) return false;
  // Both defaults must be in place before deadline() is read below.
  if (message->timestamp == 0) message->timestamp = ParleynUtils::currentSeconds();
  if (message->timeout == 0) message->timeout = kLongestStay;

  ObjectLock lock(*this);
  notices.traffic(*message, name_, "added");
  earliestDeadline_ = std::min(earliestDeadline_, message->deadline());
  if (message->type == MessageType::kIgnore) {
    detectors_.emplace(message->serialNumber, std::move(message));
  } else {
    messages_.push_back(std::move(message));
  }
  return true;
}

std::unique_ptr<Message> MessageQueue::take(int32_t serial, Notices& notices) {
  ObjectLock lock(*this);
  // Comes first, so that a message past its deadline goes to its sender's notice and not to the
  // caller.
  expire(notices);
  const auto found =
      std::ranges::find_if(messages_, [serial](auto& m) { return belongsTo(*m, serial); });
  if (found == messages_.end()) return nullptr;

  std::unique_ptr<Message> message = std::move(*found);
  messages_.erase(found);
  notices.traffic(*message, name_, "picked");
  return message;
}

bool MessageQueue::discard(int32_t serial, Notices& notices) {
  // Any serial number would match the oldest message, whatever it is, so that value is refused.
  return serial != Parleyn::kAnySerial && take(serial, notices);
}

void MessageQueue::expire(Notices& notices) {
  ObjectLock lock(*this);
  // Taking a message does not raise the bound. A bound that is too low costs one needless scan;
  // one that is too high would delay an expiry.
  if (ParleynUtils::currentSeconds() < earliestDeadline_) return;

  earliestDeadline_ = kNever;
  const auto check = [&](std::unique_ptr<Message>& message) REQUIRES(this) {
    // Moving the message out leaves a null in its place. The containers keep their shape during
    // the loops, and the nulls are erased afterwards.
    if (message->isExpired()) return notices.expired(std::move(message), name_);
    earliestDeadline_ = std::min(earliestDeadline_, message->deadline());
  };
  for (auto& [serial, detector] : detectors_) check(detector);
  std::for_each(messages_.rbegin(), messages_.rend(), check);
  std::erase_if(detectors_, [](const auto& entry) { return !entry.second; });
  std::erase(messages_, nullptr);
}

void MessageQueue::clear() {
  // Declared before the lock, thus destroyed after it: the senders are told once the lock is free.
  Notices notices;
  ObjectLock lock(*this);
  for (auto& message : messages_) notices.expired(std::move(message), name_);
  for (auto& [serial, detector] : detectors_) notices.expired(std::move(detector), name_);
  messages_.clear();
  detectors_.clear();
}

void MessageQueue::removeTimeoutDetector(int32_t serial) {
  if (serial == Parleyn::kAnySerial) return;
  ObjectLock lock(*this);
  for (auto [entry, end] = detectors_.equal_range(serial); entry != end;) {
    // erase() answers the next entry, so the loop never steps from an erased one.
    entry = isTimeoutDetector(*entry->second) ? detectors_.erase(entry) : std::next(entry);
  }
}

std::optional<int32_t> MessageQueue::findByTarget(std::string_view target) const {
  ObjectLock lock(*this);
  for (const auto& message : messages_) {
    if (message->target.view() == target) return message->serialNumber;
  }
  return {};
}

bool MessageQueue::isEmpty() const {
  ObjectLock lock(*this);
  return messages_.empty() && detectors_.empty();
}

size_t MessageQueue::waitingCount() const {
  ObjectLock lock(*this);
  return messages_.size();
}

size_t MessageQueue::writeDiagnostics(KoString& out, std::string_view path) const {
  const bool listsLog = path.starts_with("/log");
  std::string rows;  // grows faster than `out` would
  size_t count = 0;
  const auto write = [&](const Message& message) {
    if ((message.type == MessageType::kLog) != listsLog) return;
    KoString ownRows;
    message.writeDiagnostics(ownRows, path);
    rows += ownRows.view();
    ++count;
  };
  ObjectLock lock(*this);
  for (const auto& message : messages_) write(*message);
  for (const auto& [serial, detector] : detectors_) write(*detector);
  out += rows;
  return count;
}

}  // namespace ParleynData
