#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/corefoundation/CFString.h"

// A URL text and its parts:
//
//   scheme://user:password@host:port/path;parameter?query#fragment
//            \________location_____/
//
// Nothing is normalised: case, escapes, empty segments and a trailing slash stay as written.
class CFURL final : public CFType {
 public:
  using Part = std::optional<std::u16string_view>;

  struct Parts {
    Part scheme, location, user, host, path, parameter, query, fragment;
    int32_t port = -1;
    bool decomposable = true;
  };

  explicit CFURL(CFRef<CFStringRef> text);

  CFStringRef text() const { return text_.get(); }
  const Parts& parts() const { return parts_; }

 private:
  ~CFURL() override = default;

  const CFRef<CFStringRef> text_;
  const Parts parts_;
};

using CFURLRef = const CFURL*;

// Both answer null for an empty text and for one with a control character. URLs are never resolved
// against another, so there is no base.
CFURLRef CFURLCreateWithString(CFAllocatorRef, CFStringRef text, std::nullptr_t base);
CFURLRef CFURLCreateWithBytes(CFAllocatorRef, const uint8_t* bytes, CFIndex count,
                              CFStringEncoding encoding, std::nullptr_t base);

CFStringRef CFURLGetString(CFURLRef url);

// False for the likes of "mailto:x", where no slash follows the scheme. These have no other part.
bool CFURLCanBeDecomposed(CFURLRef url);

// Each answers null when the URL has no such part. Escapes are never replaced.
CFStringRef CFURLCopyScheme(CFURLRef url);
CFStringRef CFURLCopyNetLocation(CFURLRef url);
CFStringRef CFURLCopyUserName(CFURLRef url);
CFStringRef CFURLCopyHostName(CFURLRef url);
CFStringRef CFURLCopyPath(CFURLRef url);
CFStringRef CFURLCopyParameterString(CFURLRef url, std::nullptr_t escapes);
CFStringRef CFURLCopyQueryString(CFURLRef url, std::nullptr_t escapes);
CFStringRef CFURLCopyFragment(CFURLRef url, std::nullptr_t escapes);

// -1 without a port.
int32_t CFURLGetPortNumber(CFURLRef url);

// File URLs. A relative path stays relative.
enum CFURLPathStyle { kCFURLPOSIXPathStyle };

// Null for a null or empty path.
CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef, CFStringRef path, CFURLPathStyle,
                                       bool isDirectory);

// The path with its escapes replaced and no trailing slash. Null when the URL names no file.
CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle);

// The same for the path's bytes, which need not be UTF-8, as the system's calls take them. Get
// writes the path and a NUL, and answers false when the URL names no file or the path does not
// fit in `maxLength` bytes.
CFURLRef CFURLCreateFromFileSystemRepresentation(CFAllocatorRef, const uint8_t* buffer,
                                                 CFIndex length, bool isDirectory);
bool CFURLGetFileSystemRepresentation(CFURLRef url, bool resolveAgainstBase, uint8_t* buffer,
                                      CFIndex maxLength);
