#pragma once

#include <memory>
#include <vector>

#include "messaging/Message.h"

namespace ParleynData {

// What has to be told about queued messages: expiry to their senders, traffic to a debugger, events
// to the log. Telling means sending, which must not happen under a queue's lock, so it is put off
// until this object ends. Declare it before taking the lock.
class Notices {
 public:
  using Message = KtObjects::Parleyn::Message;

  Notices() = default;
  Notices(const Notices&) = delete;
  Notices& operator=(const Notices&) = delete;
  ~Notices();

  void expired(std::unique_ptr<Message> message, std::string_view queueName);
  void traffic(const Message& message, std::string_view queueName, const char* event);
  void log(const char* reason, const Message& message);

 private:
  enum class Audience { kSender, kDebugger, kLog };

  struct Notice {
    Audience audience;
    std::unique_ptr<Message> message;
    std::string queueName;
    const char* event;
  };

  std::vector<Notice> notices_;
};

}  // namespace ParleynData
