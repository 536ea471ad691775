#include "platform/corefoundation/CFBase.h"

CFTypeRef CFRetain(CFTypeRef object) {
  if (object) object->references_.fetch_add(1, std::memory_order_relaxed);
  return object;
}

void CFRelease(CFTypeRef object) {
  if (object && object->references_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete object;
}
