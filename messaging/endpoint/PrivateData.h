#pragma once

#include <atomic>

#include "messaging/endpoint/HandlerList.h"
#include "messaging/endpoint/MessageQueue.h"
#include "messaging/transport/InterAppStream.h"
#include "platform/locking/Mutex.h"

namespace ParleynData {

// An endpoint's state.
struct PrivateData : KtObjects::KoHeap {
  std::atomic<KtObjects::ParleynContext*> context = nullptr;  // the one that lists the endpoint

  // Set before the endpoint is listed, and cleared after it no longer is. Null without a name.
  std::unique_ptr<KtObjects::InterAppStream> stream;
  KtObjects::KoString inboundPath;
  bool registered = false;  // with the connector

  // Held from reading the port until its messages are queued, to keep them in order.
  locking::Mutex receiving ACQUIRED_BEFORE(sending);

  // Held while messages are out of the outbound queue for an attempt, so that none overtakes them.
  locking::Mutex sending ACQUIRED_BEFORE(*stream, inbound, outbound, handlers);

  MessageQueue inbound;
  MessageQueue outbound;
  HandlerList handlers;
};

}  // namespace ParleynData
