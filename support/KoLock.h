#pragma once

#include <pthread.h>

#include "support/KoHeap.h"

namespace KtObjects {

// A recursive mutex. `lock` and `unlock` answer 0 or the system's error number.
class KoLock : public KoHeap {
 public:
  KoLock();
  ~KoLock() override;
  KoLock(const KoLock&) = delete;
  KoLock& operator=(const KoLock&) = delete;

  int lock() { return pthread_mutex_lock(&mutex_); }
  int unlock() { return pthread_mutex_unlock(&mutex_); }

  // Take and give back a use of the attribute that all locks are made with. Each answers whether
  // it was the call that made, or destroyed, the attribute. Callable from any thread.
  static bool initAttributes();
  static bool releaseAttributes();

 private:
  pthread_mutex_t mutex_{};
};

// The base of objects that threads share.
class KoLockable : public KoHeap {
 public:
  int lock() const { return lock_.lock(); }
  int unlock() const { return lock_.unlock(); }

 private:
  mutable KoLock lock_;
};

// Holds an object's lock for a scope.
class ObjectLock : public KoHeap {
 public:
  explicit ObjectLock(const KoLockable& object) : object_(object) { object_.lock(); }
  ~ObjectLock() override { object_.unlock(); }
  ObjectLock(const ObjectLock&) = delete;
  ObjectLock& operator=(const ObjectLock&) = delete;

 private:
  const KoLockable& object_;
};

}  // namespace KtObjects
