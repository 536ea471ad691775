#pragma once

#include <atomic>
#include <cstdint>

#include "platform/ktcore/Heap.h"

namespace KtCore {

// A counted object. The count starts at one; hold the object with a Ref and make it with makeRef.
class Refcountable : public Heap {
 public:
  Refcountable(const Refcountable&) = delete;
  Refcountable& operator=(const Refcountable&) = delete;

  void addRef() const { count_.fetch_add(1, std::memory_order_relaxed); }

  // Destroys the object with its last reference. A destructor may take and drop references to its
  // own object.
  virtual void release();

  int32_t getRefCount() const { return count_.load(std::memory_order_relaxed); }
  bool isBeingDestroyed() const { return getRefCount() > kWhileDestroyed / 2; }

 protected:
  Refcountable() = default;
  virtual ~Refcountable();

 private:
  static constexpr int32_t kWhileDestroyed = 1 << 30;

  mutable std::atomic<int32_t> count_ = 1;
};

}  // namespace KtCore
