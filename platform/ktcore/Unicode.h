// Code points, and the pairs of UTF-16 units that carry those above the first 64K.
#pragma once

namespace KtCore::Unicode {

inline constexpr char32_t kReplacement = 0xFFFD;
inline constexpr char32_t kFirstHighSurrogate = 0xD800;
inline constexpr char32_t kFirstLowSurrogate = 0xDC00;
inline constexpr char32_t kLastSurrogate = 0xDFFF;
inline constexpr char32_t kFirstPaired = 0x10000;  // the first that takes two units
inline constexpr char32_t kLastCharacter = 0x10FFFF;

inline constexpr char32_t kSurrogatePayloadMask = 0x3FF;  // the bits that each unit of a pair adds
inline constexpr int kSurrogatePayloadBits = 10;

constexpr bool isSurrogate(char32_t value) {
  return value >= kFirstHighSurrogate && value <= kLastSurrogate;
}
constexpr bool isHighSurrogate(char32_t value) {
  return (value & ~kSurrogatePayloadMask) == kFirstHighSurrogate;
}
constexpr bool isLowSurrogate(char32_t value) {
  return (value & ~kSurrogatePayloadMask) == kFirstLowSurrogate;
}

// The two units of a character from kFirstPaired to kLastCharacter.
constexpr char16_t highSurrogateOf(char32_t character) {
  return kFirstHighSurrogate + ((character - kFirstPaired) >> kSurrogatePayloadBits);
}
constexpr char16_t lowSurrogateOf(char32_t character) {
  return kFirstLowSurrogate + (character & kSurrogatePayloadMask);
}

// The character that a high and a low surrogate carry together.
constexpr char32_t characterOf(char32_t high, char32_t low) {
  return kFirstPaired + ((high & kSurrogatePayloadMask) << kSurrogatePayloadBits) +
         (low & kSurrogatePayloadMask);
}

static_assert(isSurrogate(0xD800) && isSurrogate(0xDFFF) && !isSurrogate(0xD7FF) &&
              !isSurrogate(0xE000));
static_assert(characterOf(highSurrogateOf(kLastCharacter), lowSurrogateOf(kLastCharacter)) ==
              kLastCharacter);

}  // namespace KtCore::Unicode
