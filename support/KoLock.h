#pragma once

#include <pthread.h>

#include "platform/locking/ThreadSafety.h"
#include "support/KoHeap.h"

namespace KtObjects {

// A recursive mutex. `lock` and `unlock` answer 0 or the system's error number.
class CAPABILITY("mutex") KoLock : public KoHeap {
 public:
  KoLock();
  ~KoLock() override;
  KoLock(const KoLock&) = delete;
  KoLock& operator=(const KoLock&) = delete;

  int lock() ACQUIRE() { return pthread_mutex_lock(&mutex_); }
  int unlock() RELEASE() { return pthread_mutex_unlock(&mutex_); }

  // Take and give back a use of the attribute that all locks are made with. Each answers whether
  // it was the call that made, or destroyed, the attribute. Callable from any thread.
  static bool initAttributes();
  static bool releaseAttributes();

 private:
  pthread_mutex_t mutex_{};
};

// The base of objects that threads share. The object is its own lock: a derived class marks what
// it guards GUARDED_BY(this), and a function that expects it held REQUIRES(this).
class CAPABILITY("mutex") KoLockable : public KoHeap {
 public:
  int lock() const ACQUIRE() { return lock_.lock(); }
  int unlock() const RELEASE() { return lock_.unlock(); }

 private:
  mutable KoLock lock_;
};

// Holds an object's lock for a scope.
class SCOPED_CAPABILITY ObjectLock : public KoHeap {
 public:
  explicit ObjectLock(const KoLockable& object) ACQUIRE(object) : object_(object) {
    object_.lock();
  }
  ~ObjectLock() RELEASE() override { object_.unlock(); }
  ObjectLock(const ObjectLock&) = delete;
  ObjectLock& operator=(const ObjectLock&) = delete;

 private:
  const KoLockable& object_;
};

}  // namespace KtObjects
