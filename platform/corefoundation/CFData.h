#pragma once

#include <string>
#include <string_view>

#include "platform/corefoundation/CFBase.h"

// An immutable block of bytes, its own or borrowed.
class CFData final : public CFType {
 public:
  explicit CFData(std::string owned) : storage_(std::move(owned)), bytes_(storage_) {}
  CFData(const char* borrowed, size_t size) : bytes_(borrowed, size) {}

  std::string_view bytes() const { return bytes_; }
  bool ownsBytes() const { return bytes_.data() == storage_.data(); }

 private:
  ~CFData() override = default;

  const std::string storage_;
  const std::string_view bytes_;
};

using CFDataRef = const CFData*;

// Borrows the bytes, which must outlive the object; `deallocator` is kCFAllocatorNull.
CFDataRef CFDataCreateWithBytesNoCopy(CFAllocatorRef, const uint8_t* bytes, CFIndex count,
                                      CFAllocatorRef deallocator);

// The same bytes, in an object that depends on nobody's buffer.
CFDataRef CFDataCreateCopy(CFAllocatorRef, CFDataRef data);
