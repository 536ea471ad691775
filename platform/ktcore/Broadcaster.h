#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/ktcore/Variant.h"

namespace KtCore {

class Broadcaster;

inline constexpr int32_t kAnyMessage = 0;
inline constexpr int32_t kObjectInvalidated = 'loIw';
inline constexpr int32_t kObjectDeleted = 'DELE';  // the source is half gone: only compare it

class Message {
 public:
  explicit Message(int32_t id) : id_(id) {}
  virtual ~Message() = default;

  int32_t getID() const { return id_; }
  Broadcaster* getSource() const { return source_; }  // null unless it was broadcast

 private:
  friend class Broadcaster;

  int32_t id_;
  Broadcaster* source_ = nullptr;
};

class DataMessage : public Message {
 public:
  DataMessage(int32_t id, Variant data) : Message(id), data(std::move(data)) {}

  Variant data;
};

// Receives broadcasts. Either side may be destroyed first; the link goes with it.
class Listener {
 public:
  Listener() = default;
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  virtual ~Listener();

  // Answers whether it acted on the message. A broadcast goes on either way.
  virtual bool notify(Message& message);

  void stopListening();

 private:
  friend class Broadcaster;

  // Most listeners hear one broadcaster, kept without allocating; any further ones go in the set.
  bool addBroadcaster(Broadcaster* broadcaster);  // false when it was there already
  void dropBroadcaster(Broadcaster* broadcaster);

  Broadcaster* first_ = nullptr;
  std::unordered_set<Broadcaster*> others_;
};

// Sends messages to its listeners, oldest first, on the calling thread. Listeners may unhook
// themselves or others, or die, in mid-broadcast; one added meanwhile does not get that message.
class Broadcaster {
 public:
  Broadcaster() = default;
  Broadcaster(const Broadcaster&) = delete;
  Broadcaster& operator=(const Broadcaster&) = delete;

  // Adding the same pair again changes nothing.
  void addListener(Listener& listener, int32_t messageID = kAnyMessage);
  void removeListener(Listener& listener, int32_t messageID = kAnyMessage);

  // The caller keeps the broadcaster alive until this returns.
  void broadcast(Message& message);
  void broadcast(int32_t messageID);

  ~Broadcaster();

 private:
  struct Subscription {
    Listener* listener;  // null when removed in mid-broadcast
    int32_t messageID;
  };

  void dropRemovedSubscriptions();

  std::vector<Subscription> subscriptions_;
  int broadcasting_ = 0;
};

}  // namespace KtCore
