#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/locking/ThreadSafety.h"

namespace locking {

// A std::mutex whose holders Clang checks. Not recursive.
class CAPABILITY("mutex") Mutex {
 public:
  void lock() ACQUIRE() { mutex_.lock(); }
  void unlock() RELEASE() { mutex_.unlock(); }
  bool tryLock() TRY_ACQUIRE(true) { return mutex_.try_lock(); }

 private:
  friend class MutexLock;
  std::mutex mutex_;
};

// Holds a mutex for a scope, and may let it go and take it again before the scope ends.
class SCOPED_CAPABILITY MutexLock {
 public:
  explicit MutexLock(Mutex& mutex) ACQUIRE(mutex) : mutex_(mutex) { mutex_.lock(); }

  // Takes over a mutex that the caller has just locked, as with `tryLock`.
  MutexLock(Mutex& mutex, std::adopt_lock_t) REQUIRES(mutex) : mutex_(mutex) {}

  ~MutexLock() RELEASE() {
    if (held_) mutex_.unlock();
  }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

  void unlock() RELEASE() {
    held_ = false;
    mutex_.unlock();
  }
  void lock() ACQUIRE() {
    mutex_.lock();
    held_ = true;
  }

  // Let the mutex go while waiting on `condition` until `done` holds; `waitFor` also ends when
  // `limit` has passed, and answers `done`. `done` is called with the mutex held, which a lambda
  // that reads what the mutex guards says with REQUIRES, and must not throw.
  template <class Done>
  void wait(std::condition_variable& condition, Done done) {
    std::unique_lock held(mutex_.mutex_, std::adopt_lock);
    condition.wait(held, done);
    held.release();
  }
  template <class Rep, class Period, class Done>
  bool waitFor(std::condition_variable& condition, std::chrono::duration<Rep, Period> limit,
               Done done) {
    std::unique_lock held(mutex_.mutex_, std::adopt_lock);
    const bool result = condition.wait_for(held, limit, done);
    held.release();
    return result;
  }

 private:
  Mutex& mutex_;
  bool held_ = true;
};

}  // namespace locking
