#pragma once

#include <morvane/constants.h>
#include <morvane/references.h>

#include <atomic>
#include <concepts>
#include <string_view>
#include <utility>
#include <vector>

namespace localcore {

class Object;

// Holds one reference to an Object, or none. It is not KtCore's `Ref`, though the two look alike:
// the core's objects are what travels through the product's C interfaces, so their counts start at
// zero, a reference can be handed over (`give`) or lent out (`lend`) as those interfaces' rules
// say, and they are plain C++ objects, while KtCore's start at one and live in the script library's
// heap.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(T* object);
  Ref(const Ref& other) : Ref(other.get()) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : Ref(other.get()) {}
  ~Ref();

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  T* get() const { return static_cast<T*>(object_); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const Ref&) const = default;

  // Null when the object is of another kind.
  template <class Other>
  Ref<Other> as() const {
    return Ref<Other>(dynamic_cast<Other*>(object_));
  }

  // Hands the reference to the caller.
  Object* give() && { return std::exchange(object_, nullptr); }

  // Lets go of the reference but keeps the object alive, even with a count of 0.
  Object* lend() &&;

 private:
  // Not a T*, so that a Ref to a class that is only declared can be destroyed.
  Object* object_ = nullptr;
};

template <class T>
using List = std::vector<Ref<T>>;

// What a reference of the product's interfaces points to. A class names the reference type that it
// is passed as with `Kind`; one pointer serves for every part of an object.
class Object {
 public:
  using Kind = void;

  virtual ~Object() = default;

  void addRef() { ++references_; }
  void release() {
    if (--references_ == 0) delete this;
  }
  void releaseButKeep() { --references_; }
  int32_t references() const { return references_; }

  // A value answers a duplicate, anything else itself.
  virtual Ref<Object> copy() { return Ref(this); }

 protected:
  Object() = default;
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }

 private:
  std::atomic<int32_t> references_ = 0;
};

template <class T>
Ref<T>::Ref(T* object) : object_(object) {
  if (object_) object_->addRef();
}

template <class T>
Ref<T>::~Ref() {
  if (object_) object_->release();
}

template <class T>
Object* Ref<T>::lend() && {
  if (object_) object_->releaseButKeep();
  return std::exchange(object_, nullptr);
}

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
  return Ref<T>(new T(std::forward<Arguments>(arguments)...));
}

// An object whose copies are independent of it.
template <class Self, class ReferenceKind>
class Value : public Object {
 public:
  using Kind = ReferenceKind;

  Ref<Object> copy() override { return make<Self>(static_cast<const Self&>(*this)); }
};

// An object that only carries its `Fields`, a plain struct.
template <class Fields, class ReferenceKind, class Base = Object>
class Record : public Base, public Fields {
 public:
  using Kind = ReferenceKind;

  explicit Record(Fields fields = {}) : Fields(std::move(fields)) {}
};

}  // namespace localcore
