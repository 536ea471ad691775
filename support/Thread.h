#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "support/KoLock.h"

namespace KtObjects {

struct ThreadData;

// One sleep, not resumed when a signal interrupts it. Answers 0, or -1 when interrupted.
int sleepMilliseconds(uint32_t milliseconds);

// A thread that exists from construction on but waits at a gate until `start`. Once started, it
// must be joined before the object is destroyed; one that never started may simply be destroyed.
class Thread : public KoLockable {
 public:
  static constexpr int32_t kNotCreated = 32;
  static constexpr int32_t kOutOfMemory = -28;  // the body threw std::bad_alloc
  static constexpr int32_t kException = -29;    // the body threw anything else

  Thread();
  ~Thread() override;

  // Opens the gate and answers 0, or answers the error. A second call changes nothing.
  virtual int32_t start();

  // Shuts a gate that is still closed for good. A body that has begun is neither interrupted nor
  // awaited: a thread with a loop overrides this to end it.
  virtual bool stop();

  // Waits for the thread to end. For the owner only.
  virtual bool join();

  virtual int sleep(uint32_t milliseconds) { return sleepMilliseconds(milliseconds); }

  int32_t error() const { return error_; }
  bool running() const { return running_; }

 protected:
  // Called on the new thread, in this order. `onExit` follows an exception too.
  virtual void onStart() {}
  virtual void run() = 0;
  virtual void onExit() {}

 private:
  void entry();

  std::atomic<int32_t> error_ = 0;
  std::atomic<bool> running_ = false;
  const std::unique_ptr<ThreadData> data_;
};

}  // namespace KtObjects
