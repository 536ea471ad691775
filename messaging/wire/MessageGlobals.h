#pragma once

#include "messaging/Message.h"

namespace ParleynData {

// The process's two security switches. They are read once from the application's registration, and
// are on without one. Callable from any thread.
class MessageGlobals {
 public:
  static MessageGlobals get();
  static void create() { get(); }
  static void destroy();

  // Whether received messages are verified.
  bool isAuthenticationOn() const { return authentication_; }

  // Whether sent messages are signed.
  bool isDigestOn() const { return digest_; }

  // Whether a message must not be acted on.
  bool refuses(const KtObjects::Parleyn::Message& message) const {
    return authentication_ && message.isRejected();
  }

 private:
  bool authentication_ = true;
  bool digest_ = true;
};

}  // namespace ParleynData
