#pragma once

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "messaging/endpoint/Notices.h"

namespace ParleynData {

// Messages that wait to be dispatched or sent, oldest first. Messages of type "Ignore" only wait to
// expire: they are the time-out detectors of requests. Any thread may call anything.
class MessageQueue : public KtObjects::KoLockable {
 public:
  using Message = KtObjects::Parleyn::Message;

  // The time-out of a message that is queued without one.
  static constexpr int32_t kLongestStay = 600;

  ~MessageQueue() override { clear(); }

  // The path under which traffic is reported. Without one, none is.
  void setName(const KtObjects::KoString& name);

  // False for a message without sender or target.
  bool add(std::unique_ptr<Message> message, Notices& notices);

  // The oldest message that has not expired and, unless any will do, belongs to `serial`.
  std::unique_ptr<Message> take(int32_t serial, Notices& notices);
  bool discard(int32_t serial, Notices& notices);

  void expire(Notices& notices);

  // Lets every message expire now.
  void clear();

  void removeTimeoutDetector(int32_t serial);

  // The serial number of the oldest message for `target`.
  std::optional<int32_t> findByTarget(std::string_view target) const;

  bool isEmpty() const;

  // Detectors do not count.
  size_t waitingCount() const;

  // Lists "Log" messages under a path that begins with "/log", the others elsewhere. Answers how
  // many it listed.
  size_t writeDiagnostics(KtObjects::KoString& out, std::string_view path) const;

 private:
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

  KtObjects::KoString name_ GUARDED_BY(this);
  std::deque<std::unique_ptr<Message>> messages_ GUARDED_BY(this);

  // Apart, so that many open requests do not slow down the queue.
  std::multimap<int32_t, std::unique_ptr<Message>> detectors_ GUARDED_BY(this);
  int64_t earliestDeadline_ GUARDED_BY(this) = kNever;  // no message expires before this
};

}  // namespace ParleynData
