#include "platform/corefoundation/CFData.h"

CFDataRef CFDataCreateWithBytesNoCopy(CFAllocatorRef, const uint8_t* bytes, CFIndex count,
                                      CFAllocatorRef) {
  return new CFData(reinterpret_cast<const char*>(bytes), count);
}

CFDataRef CFDataCreateCopy(CFAllocatorRef, CFDataRef data) {
  if (data->ownsBytes()) return CFRef<CFDataRef>::retain(data).release();
  return new CFData(std::string(data->bytes()));
}
