#pragma once

#include <cstddef>
#include <memory>

namespace KtObjects {

// The root of the support classes. They live on the C heap, whatever a host has made of the global
// operator new. An exhausted heap throws std::bad_alloc.
class KoHeap {
 public:
  virtual ~KoHeap() = default;

  static void* operator new(size_t size);
  static void operator delete(void* object);

  // Room for `count` elements, not initialised.
  template <typename T>
  static T* allocArray(size_t count) {
    return static_cast<T*>(allocate(count * sizeof(T)));
  }
  static void freeArray(void* array);

 protected:
  struct FreeArray {
    void operator()(void* array) const { freeArray(array); }
  };
  template <typename T>
  using Buffer = std::unique_ptr<T[], FreeArray>;

 private:
  static void* allocate(size_t size);
};

}  // namespace KtObjects
