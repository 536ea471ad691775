#pragma once

#include "platform/ktcore/Broadcaster.h"

namespace KtCore {

// Points at a counted broadcaster (a live object, an engine) without keeping it alive. Reads null
// from the moment the object's destruction begins.
template <class T>
class WeakRef final : private Listener {
 public:
  WeakRef() = default;
  WeakRef(T* object) { *this = object; }
  WeakRef(const WeakRef& other) : WeakRef(other.get()) {}

  WeakRef& operator=(const WeakRef& other) { return *this = other.get(); }
  WeakRef& operator=(T* object) {
    stopListening();
    object_ = object;
    if (object_) object_->addListener(*this, kObjectDeleted);
    return *this;
  }

  T* get() const { return object_ && !object_->isBeingDestroyed() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  bool notify(Message&) override {
    object_ = nullptr;
    return false;
  }

  T* object_ = nullptr;
};

}  // namespace KtCore
