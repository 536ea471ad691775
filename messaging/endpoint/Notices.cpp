/*
 * Collects notices in a vector and delivers them in order of arrival on destruction, each one
 * owning its message so that the queue may meanwhile pass on or destroy its own.
 */
#include "messaging/endpoint/Notices.h"

#include "messaging/diagnostics/MessageLog.h"

namespace ParleynData {

Notices::~Notices() {
  for (const auto& [audience, message, queueName, event] : notices_) {
    switch (audience) {
      case Audience::kSender: message->notifyExpired(event, queueName); break;
      case Audience::kDebugger: ParleynUtils::reportTraffic(*message, queueName, event); break;
      case Audience::kLog: ParleynUtils::logMessage(event, *message); break;
    }
  }
}

void Notices::expired(std::unique_ptr<Message> message, std::string_view queueName) {
  notices_.push_back({Audience::kSender, std::move(message), std::string(queueName),
                      KtObjects::MessageType::kTimeout});
}

void Notices::traffic(const Message& message, std::string_view queueName, const char* event) {
  // Checked first, to spare the copy when nobody watches.
  if (!ParleynUtils::isTrafficWatched()) return;
  notices_.push_back({Audience::kDebugger, std::make_unique<Message>(message.exactCopy()),
                      std::string(queueName), event});
}

// Only the pointer to `reason` is kept, so the text must outlive this object; string literals do.
void Notices::log(const char* reason, const Message& message) {
  if (!ParleynUtils::isLogging()) return;
  notices_.push_back({Audience::kLog, std::make_unique<Message>(message.exactCopy()), {}, reason});
}

}  // namespace ParleynData
