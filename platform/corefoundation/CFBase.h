#pragma once

// The counted objects of this layer. A function with "Create" or "Copy" in its name hands a
// reference to the caller, best put straight into a CFRef; one with "Get" only lends. Objects may
// be retained and released from any thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

using CFIndex = std::ptrdiff_t;
using CFTimeInterval = double;  // seconds

struct CFRange {
  CFIndex location;
  CFIndex length;
};

constexpr CFRange CFRangeMake(CFIndex location, CFIndex length) { return {location, length}; }

// There is only one heap. As a deallocator, kCFAllocatorNull leaves the bytes with the caller.
enum CFAllocatorRef { kCFAllocatorDefault, kCFAllocatorNull };

class CFType;
using CFTypeRef = const CFType*;

// Both ignore null.
CFTypeRef CFRetain(CFTypeRef object);
void CFRelease(CFTypeRef object);

// The base of every object of the layer. A new object has one reference.
class CFType {
 public:
  CFType(const CFType&) = delete;
  CFType& operator=(const CFType&) = delete;

 protected:
  CFType() = default;
  virtual ~CFType() = default;

 private:
  friend CFTypeRef CFRetain(CFTypeRef object);
  friend void CFRelease(CFTypeRef object);

  mutable std::atomic<int32_t> references_ = 1;
};

// Owns one reference, or none:
//
//   CFRef url(CFURLCreateWithString(kCFAllocatorDefault, text, nullptr));  // takes over
//   auto kept = CFRef<CFStringRef>::retain(borrowed);                      // adds its own
template <typename Ref>
class CFRef {
 public:
  CFRef() = default;
  explicit CFRef(Ref owned) : ref_(owned) {}
  CFRef(const CFRef& other) : ref_(other.ref_) { CFRetain(ref_); }
  CFRef(CFRef&& other) noexcept : ref_(other.release()) {}
  ~CFRef() { CFRelease(ref_); }

  CFRef& operator=(CFRef other) noexcept {
    std::swap(ref_, other.ref_);
    return *this;
  }

  static CFRef retain(Ref borrowed) {
    CFRetain(borrowed);
    return CFRef(borrowed);
  }

  Ref get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

  // Hands the reference to the caller.
  [[nodiscard]] Ref release() { return std::exchange(ref_, nullptr); }

  // Drops what is held and answers the place for a "Copy" function's output.
  Ref* out() {
    *this = CFRef();
    return &ref_;
  }

 private:
  Ref ref_ = nullptr;
};
