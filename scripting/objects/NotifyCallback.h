#pragma once

#include <cstdint>

#include "coreclient/q/QSession.h"
#include "platform/ktcore/Variant.h"

namespace MVScripting {

// A script function on top of a session's stack of notification callbacks. Destroying it pops the
// stack. Make and destroy it on the thread of the function's engine.
//
// The function runs on that thread only: at once when the core notifies there, otherwise from the
// next deliverQueuedNotifications. What it returns or throws is dropped.
class NotifyCallback {
 public:
  // `type` is an orvex::NotifyType. `userData` becomes the `data` of each notification.
  NotifyCallback(const orvex::q::QSession& session, KtCore::Variant function,
                 KtCore::Variant userData, int32_t type);
  NotifyCallback(const NotifyCallback&) = delete;
  NotifyCallback& operator=(const NotifyCallback&) = delete;
  ~NotifyCallback();

 private:
  orvex::q::QSession session_;
  uintptr_t key_;
};

// Runs this thread's callbacks for the notifications that the core raised on other threads, oldest
// first. Every pump calls it; it is cheap when there are none, and a callback may call it again.
void deliverQueuedNotifications();

}  // namespace MVScripting
