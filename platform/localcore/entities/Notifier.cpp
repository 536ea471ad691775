/*
 * Keeps a stack of callbacks and calls them once the current procedure is done. post() copies the
 * stack, so later pushes and pops do not disturb a delivery that walks it from the top down.
 */
#include "platform/localcore/entities/Notifier.h"

#include <algorithm>

#include "platform/localcore/base/Call.h"
#include "platform/localcore/values/Records.h"

namespace localcore {

struct Notifier::Registration {
  QNotifyCallback callback;
  void* data;
  NotifyType type;
  // A copied stack may still hold a registration after pop(); this flag keeps it from being
  // called.
  std::atomic<bool> popped = false;
};

void Notifier::push(QNotifyCallback callback, void* data, NotifyType type) {
  stack_.push_back(std::make_shared<Registration>(callback, data, type));
}

bool Notifier::pop() {
  if (stack_.empty()) return false;
  stack_.back()->popped = true;
  stack_.pop_back();
  return true;
}

void Notifier::post(NotifyType type) const {
  if (!stack_.empty()) Call::afterwards([stack = stack_, type] { deliver(stack, type); });
}

void Notifier::deliver(const Stack& stack, NotifyType type) {
  // Holds the listeners now being called on this thread. A change made inside a callback can lead
  // to a nested deliver(), which then skips those.
  thread_local std::vector<const Registration*> running;

  for (auto next = stack.rbegin(); next != stack.rend(); ++next) {
    const Registration& listener = **next;
    const bool wanted = listener.type == NotifyType::kNone || listener.type == type;
    if (!wanted || listener.popped || std::ranges::count(running, &listener) > 0) continue;

    const auto notification = make<Notification>();
    notification->type = type;
    notification->data = listener.data;
    running.push_back(&listener);
    try {
      listener.callback(reinterpret_cast<QNotifyRef>(static_cast<Object*>(notification.get())));
    } catch (...) {
      // The change is made; a callback's failure is its own affair.
    }
    running.pop_back();
    if (notification->handled) return;
  }
}

}  // namespace localcore
