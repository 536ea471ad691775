#pragma once

#include <string>
#include <string_view>

#include "platform/corefoundation/CFBase.h"

using UniChar = char16_t;

enum CFStringEncoding {
  kCFStringEncodingASCII,
  kCFStringEncodingUTF8,
  kCFStringEncodingUnicode,  // UTF-16 units in the machine's byte order
};

// An immutable text of UTF-16 units.
class CFString final : public CFType {
 public:
  explicit CFString(std::u16string units) : units_(std::move(units)) {}

  std::u16string_view units() const { return units_; }

  // A surrogate without its partner becomes U+FFFD.
  std::string utf8() const;

 private:
  ~CFString() override = default;

  const std::u16string units_;
};

using CFStringRef = const CFString*;

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar* units, CFIndex count);

// Both answer null for bytes that are not valid in the encoding.
CFStringRef CFStringCreateWithBytes(CFAllocatorRef, const uint8_t* bytes, CFIndex count,
                                    CFStringEncoding encoding);
CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* text, CFStringEncoding encoding);

CFIndex CFStringGetLength(CFStringRef string);

// Copies the units of `range`, which must lie within the string. Writes no terminator.
void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar* buffer);

// Short forms for C++ callers. The first is empty for invalid UTF-8.
CFRef<CFStringRef> makeCFString(std::string_view utf8);
CFRef<CFStringRef> makeCFString(std::u16string_view units);
