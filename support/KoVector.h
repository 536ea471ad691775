#pragma once

#include <cstdint>

#include "support/KoHeap.h"

namespace KtObjects {

// A vector of untyped pointers. It never owns what they point to.
//
// So it holds only lists of things that belong elsewhere, such as a messaging context's endpoints,
// which their scripts and hosts own and which take themselves off the list. A list that owns its
// elements (messages, handlers, ping rows, records) is a standard container of owning values, so
// that no removal can leak one and no copy can free one twice.
class KoVectorBase : public KoHeap {
 public:
  KoVectorBase() = default;
  KoVectorBase(const KoVectorBase& other) : KoHeap() { *this = other; }
  KoVectorBase& operator=(const KoVectorBase& other);

  int count() const { return count_; }
  int capacity() const { return capacity_; }

  // `index` must be below count().
  void* operator[](int index) const { return items_[index]; }

  KoVectorBase& append(void* item);

  // Removes the first occurrence, if there is one, and answers the count afterwards.
  int remove(const void* item);

  // Answers the removed pointer, or null for an index outside the vector.
  void* removeAt(int index);

 private:
  static constexpr int kGrowthStep = 32;

  Buffer<void*> items_{allocArray<void*>(kGrowthStep)};
  int32_t count_ = 0;
  int32_t capacity_ = kGrowthStep;
};

// The same for pointers to T.
template <typename T>
class KoVector : public KoVectorBase {
 public:
  struct Iterator {
    const KoVector* vector;
    int index;

    T* operator*() const { return (*vector)[index]; }
    void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;
  };

  T* operator[](int index) const { return static_cast<T*>(KoVectorBase::operator[](index)); }
  T* removeAt(int index) { return static_cast<T*>(KoVectorBase::removeAt(index)); }

  KoVector& append(T* item) {
    KoVectorBase::append(item);
    return *this;
  }

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, count()}; }
};

}  // namespace KtObjects
