#pragma once

#include <cstddef>

namespace KtCore {

// The allocator of script objects, and of blocks that cross to plug-in libraries: malloc and free.
class Heap {
 public:
  // Null when memory is exhausted.
  static void* allocate(size_t size);
  static void free(void* block);

  // Hands unused memory beyond `bytes` back to the system.
  static void setCacheSize(size_t bytes);

  static void* operator new(size_t size);
  static void operator delete(void* block);
};

}  // namespace KtCore
