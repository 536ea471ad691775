#pragma once

#include <memory>

#include "platform/localcore/base/Object.h"

namespace localcore {

using orvex::NotifyType;

// The session's stack of notification callbacks.
class Notifier {
 public:
  // NotifyType::kNone takes every type.
  void push(QNotifyCallback callback, void* data, NotifyType type);
  // False when the stack is empty.
  bool pop();

  // Calls the callbacks from the top until one has handled the notification. That happens on this
  // thread, when the current procedure is done but has not yet returned. A callback does not hear
  // of what it does itself.
  void post(NotifyType type) const;

 private:
  struct Registration;
  using Stack = std::vector<std::shared_ptr<Registration>>;

  static void deliver(const Stack& stack, NotifyType type);

  Stack stack_;
};

}  // namespace localcore
