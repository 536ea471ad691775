#include "support/KoHeap.h"

#include <cstdlib>
#include <new>

namespace KtObjects {

void* KoHeap::allocate(size_t size) {
  void* block = std::malloc(size);
  if (!block) throw std::bad_alloc();
  return block;
}

void* KoHeap::operator new(size_t size) { return allocate(size); }
void KoHeap::operator delete(void* object) { std::free(object); }
void KoHeap::freeArray(void* array) { std::free(array); }

}  // namespace KtObjects
