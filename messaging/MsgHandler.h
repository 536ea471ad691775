#pragma once

#include "messaging/Message.h"

namespace KtObjects {

// Reacts to messages of one type, or to the replies of one kind for one request. Handlers are
// shared, so that one that is running outlives its removal.
class Parleyn::MsgHandler : public KoHeap {
 public:
  // Called once for the handler that an endpoint is constructed with.
  virtual void attach(Parleyn&) {}

  // Answers 0, making `reply` the "Result", or a code, making it the text of the "Error". The
  // message lives until the call returns.
  virtual int32_t handle(MessageKind kind, Message& message, KoString& reply) = 0;

  // Neither may change while the handler is installed. The base's values make an endpoint's default
  // handler, which gets whatever no other one takes.
  virtual KoString getType() const { return MessageType::kScript; }
  virtual int32_t getSerialNumber() const { return kAnySerial; }
};

}  // namespace KtObjects
