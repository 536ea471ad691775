#include "platform/ktcore/Heap.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace KtCore {

void* Heap::allocate(size_t size) { return std::malloc(size); }

void Heap::free(void* block) { std::free(block); }

void Heap::setCacheSize(size_t bytes) { malloc_trim(bytes); }

void* Heap::operator new(size_t size) {
  if (void* block = allocate(size)) return block;
  throw std::bad_alloc();
}

void Heap::operator delete(void* block) { free(block); }

}  // namespace KtCore
