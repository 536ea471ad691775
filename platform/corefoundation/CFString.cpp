#include "platform/corefoundation/CFString.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;

// The lowest character that takes 1, 2, 3 and 4 bytes of UTF-8.
constexpr char32_t kLowestOfLength[] = {0, 0x80, 0x800, kFirstPaired};

bool isSurrogate(char32_t c) { return c >= kFirstHighSurrogate && c <= kLastSurrogate; }
bool isLowSurrogate(char32_t c) { return c >= kFirstLowSurrogate && c <= kLastSurrogate; }

// Takes one character off the front of `bytes`.
std::optional<char32_t> takeUTF8(std::string_view& bytes) {
  const uint8_t lead = bytes.front();
  const size_t ones = std::countl_one(lead);
  const size_t length = std::max<size_t>(ones, 1);
  if (ones == 1 || length > std::size(kLowestOfLength) || length > bytes.size()) return {};

  char32_t c = lead & (0x7F >> ones);
  for (uint8_t byte : bytes.substr(1, length - 1)) {
    if (std::countl_one(byte) != 1) return {};
    c = c << 6 | (byte & 0x3F);
  }
  if (c < kLowestOfLength[length - 1] || c > kLastCharacter || isSurrogate(c)) return {};
  bytes.remove_prefix(length);
  return c;
}

void appendUTF8(std::string& bytes, char32_t c) {
  int following =
      std::ranges::count_if(kLowestOfLength, [c](char32_t low) { return c >= low; }) - 1;
  const unsigned marker = following == 0 ? 0 : 0xFF80 >> following;
  bytes += static_cast<char>(marker | c >> 6 * following);
  while (following-- > 0) bytes += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
}

void appendUTF16(std::u16string& units, char32_t c) {
  if (c < kFirstPaired) return units.push_back(c);
  units.push_back(kFirstHighSurrogate + ((c - kFirstPaired) >> 10));
  units.push_back(kFirstLowSurrogate + (c & 0x3FF));
}

std::optional<std::u16string> decode(std::string_view bytes, CFStringEncoding encoding) {
  std::u16string units;
  if (encoding == kCFStringEncodingUnicode) {
    if (bytes.size() % sizeof(UniChar) != 0) return {};
    units.resize(bytes.size() / sizeof(UniChar));
    bytes.copy(reinterpret_cast<char*>(units.data()), bytes.size());
    return units;
  }
  while (!bytes.empty()) {
    const auto c = takeUTF8(bytes);
    if (!c || (encoding == kCFStringEncodingASCII && *c > 0x7F)) return {};
    appendUTF16(units, *c);
  }
  return units;
}

CFStringRef create(std::string_view bytes, CFStringEncoding encoding) {
  auto units = decode(bytes, encoding);
  return units ? new CFString(std::move(*units)) : nullptr;
}

}  // namespace

std::string CFString::utf8() const {
  std::string bytes;
  for (size_t i = 0; i < units_.size(); ++i) {
    char32_t c = units_[i];
    if (isSurrogate(c)) {
      const bool paired = !isLowSurrogate(c) && isLowSurrogate(units_[i + 1]);
      c = paired ? kFirstPaired + ((c & 0x3FF) << 10 | (units_[++i] & 0x3FF)) : kReplacement;
    }
    appendUTF8(bytes, c);
  }
  return bytes;
}

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar* units, CFIndex count) {
  return new CFString(std::u16string(units, units + count));
}

CFStringRef CFStringCreateWithBytes(CFAllocatorRef, const uint8_t* bytes, CFIndex count,
                                    CFStringEncoding encoding) {
  return create({reinterpret_cast<const char*>(bytes), static_cast<size_t>(count)}, encoding);
}

CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* text, CFStringEncoding encoding) {
  return create(text, encoding);
}

CFIndex CFStringGetLength(CFStringRef string) { return std::ssize(string->units()); }

void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar* buffer) {
  string->units().copy(buffer, range.length, range.location);
}

CFRef<CFStringRef> makeCFString(std::string_view utf8) {
  return CFRef(create(utf8, kCFStringEncodingUTF8));
}

CFRef<CFStringRef> makeCFString(std::u16string_view units) {
  return CFRef<CFStringRef>(new CFString(std::u16string(units)));
}
