#include "platform/ktcore/Broadcaster.h"

#include <algorithm>

#include "platform/ktcore/ScopeGuard.h"

namespace KtCore {

Listener::~Listener() { stopListening(); }

bool Listener::notify(Message&) { return false; }

void Listener::stopListening() {
  while (Broadcaster* broadcaster = first_ ? first_ : others_.empty() ? nullptr : *others_.begin())
    broadcaster->removeListener(*this);
}

bool Listener::addBroadcaster(Broadcaster* broadcaster) {
  if (first_ == broadcaster) return false;
  if (first_) return others_.insert(broadcaster).second;
  if (others_.contains(broadcaster)) return false;
  first_ = broadcaster;
  return true;
}

void Listener::dropBroadcaster(Broadcaster* broadcaster) {
  if (first_ == broadcaster) {
    first_ = nullptr;
  } else {
    others_.erase(broadcaster);
  }
}

Broadcaster::~Broadcaster() {
  for (const Subscription& subscription : subscriptions_) {
    if (subscription.listener) subscription.listener->dropBroadcaster(this);
  }
}

void Broadcaster::addListener(Listener& listener, int32_t messageID) {
  const bool isNew = listener.addBroadcaster(this);
  const auto isSame = [&](const Subscription& subscription) {
    return subscription.listener == &listener && subscription.messageID == messageID;
  };
  if (isNew || std::ranges::none_of(subscriptions_, isSame)) {
    // Whatever has one listener mostly gets a few more.
    constexpr size_t kUsualListeners = 4;
    if (subscriptions_.empty()) subscriptions_.reserve(kUsualListeners);
    subscriptions_.push_back({&listener, messageID});
  }
}

void Broadcaster::removeListener(Listener& listener, int32_t messageID) {
  bool stillListens = false;
  for (Subscription& subscription : subscriptions_) {
    if (subscription.listener != &listener) continue;
    if (messageID == kAnyMessage || messageID == subscription.messageID) {
      subscription.listener = nullptr;
    } else {
      stillListens = true;
    }
  }
  if (!stillListens) listener.dropBroadcaster(this);
  dropRemovedSubscriptions();
}

void Broadcaster::broadcast(Message& message) {
  message.source_ = this;
  ++broadcasting_;
  const ScopeGuard done([&] {
    --broadcasting_;
    dropRemovedSubscriptions();
  });

  for (size_t index = 0, count = subscriptions_.size(); index < count; ++index) {
    const auto [listener, wanted] = subscriptions_[index];
    if (listener && (wanted == kAnyMessage || wanted == message.getID())) listener->notify(message);
  }
}

void Broadcaster::broadcast(int32_t messageID) {
  if (subscriptions_.empty()) return;
  Message message(messageID);
  broadcast(message);
}

void Broadcaster::dropRemovedSubscriptions() {
  if (broadcasting_ > 0) return;
  std::erase_if(subscriptions_, [](const Subscription& entry) { return !entry.listener; });
}

}  // namespace KtCore
