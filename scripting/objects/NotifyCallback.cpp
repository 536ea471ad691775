#include "scripting/objects/NotifyCallback.h"

#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "platform/ktcore/ScriptObject.h"
#include "platform/lifetime/Forever.h"
#include "scripting/model/CatchAll.h"
#include "scripting/model/MVNotify.h"

namespace MVScripting {

using orvex::q::QNotify;

namespace {

// Its script values are copied and released on `thread` only.
struct NotifyCallbackRecord {
  Variant function;
  Variant userData;
  std::thread::id thread;
};

struct QueuedNotification {
  uintptr_t key;
  QNotify notification;
};

// The core is given a record's key, not its address. Keys are never used again, so a notification
// that races with a pop finds nothing.
class Records {
 public:
  // Never destroyed: the core's threads may notify while the process exits.
  static Records& get() {
    static lifetime::Forever<Records> instance;
    return *instance;
  }

  uintptr_t add(NotifyCallbackRecord record) {
    std::scoped_lock lock(mutex_);
    records_.emplace(++lastKey_, std::move(record));
    return lastKey_;
  }

  void remove(uintptr_t key) {
    // Releasing a script value can run finalizers, which must not find the lock held.
    decltype(records_)::node_type removed;
    std::scoped_lock lock(mutex_);
    removed = records_.extract(key);
    queue_.remove_if([&](const QueuedNotification& queued) { return queued.key == key; });
  }

  // The record if it is this thread's. A notification for another thread's is queued.
  std::optional<NotifyCallbackRecord> claimOrQueue(uintptr_t key, const QNotify& notification) {
    std::scoped_lock lock(mutex_);
    const auto found = records_.find(key);
    if (found == records_.end()) return std::nullopt;
    if (found->second.thread == std::this_thread::get_id()) return found->second;
    queue_.push_back({key, notification});
    return std::nullopt;
  }

  std::list<QueuedNotification> takeQueuedForThisThread() {
    std::scoped_lock lock(mutex_);
    std::list<QueuedNotification> taken;
    for (auto next = queue_.begin(); next != queue_.end();) {
      const auto queued = next++;
      if (records_.at(queued->key).thread != std::this_thread::get_id()) continue;
      taken.splice(taken.end(), queue_, queued);
    }
    return taken;
  }

 private:
  std::mutex mutex_;
  std::map<uintptr_t, NotifyCallbackRecord> records_;
  std::list<QueuedNotification> queue_;
  uintptr_t lastKey_ = 0;
};

// Works on a copy of the record, since a callback may pop itself.
Code deliver(uintptr_t key, const QNotify& notification) {
  const auto record = Records::get().claimOrQueue(key, notification);
  if (!record || !record->function.isValidObject()) return KtCore::kOk;

  const Array args = {KtCore::makeRef<MVNotify>(notification, record->userData)};
  Variant ignored;
  return record->function.getScriptObject()->call({}, args, ignored, nullptr);
}

void NotifyCallbackTrampoline(QNotifyRef ref) {
  const Code code = catchAll([&] {
    const QNotify notification(ref);
    return deliver(reinterpret_cast<uintptr_t>(notification.GetData()), notification);
  });
  ignoreCode(code, "the core that notifies takes no answer");
}

}  // namespace

NotifyCallback::NotifyCallback(const orvex::q::QSession& session, Variant function,
                               Variant userData, int32_t type)
    : session_(session),
      key_(Records::get().add(
          {std::move(function), std::move(userData), std::this_thread::get_id()})) {
  session_.PushNotifyCallback(NotifyCallbackTrampoline, reinterpret_cast<void*>(key_), type);
}

NotifyCallback::~NotifyCallback() {
  session_.PopNotifyCallback();
  Records::get().remove(key_);
}

void deliverQueuedNotifications() {
  for (const QueuedNotification& queued : Records::get().takeQueuedForThisThread()) {
    ignoreCode(catchAll([&] { return deliver(queued.key, queued.notification); }),
               "the core that notifies takes no answer");
  }
}

}  // namespace MVScripting
