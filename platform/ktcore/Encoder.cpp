#include "platform/ktcore/Encoder.h"

#include <bit>
#include <cstddef>

#include "platform/ktcore/Unicode.h"

namespace KtCore {
namespace {

using namespace Unicode;

void appendUtf16(std::u16string& units, char32_t character) {
  if (character < kFirstPaired) {
    units += static_cast<char16_t>(character);
    return;
  }
  units += highSurrogateOf(character);
  units += lowSurrogateOf(character);
}

char32_t readUtf16(const String& text, int32_t& at) {
  const char32_t unit = text[at++];
  if (isHighSurrogate(unit) && isLowSurrogate(text[at])) return characterOf(unit, text[at++]);
  return isSurrogate(unit) ? kReplacement : unit;
}

// Escaped bytes are the lone low surrogates from U+DC80 to U+DCFF: U+DC00 plus the byte, which is
// never below 0x80, as ASCII is always well formed.
constexpr char16_t kFirstEscapedByte = 0xDC80;
constexpr char16_t kLastEscapedByte = 0xDCFF;

class Utf8Encoder final : public Encoder {
 public:
  constexpr explicit Utf8Encoder(bool keepsBytes) : keepsBytes_(keepsBytes) {}

  std::string_view getName() const override { return "UTF-8"; }

  String decode(std::string_view bytes) const override {
    // Most text is ASCII, which needs no checking: each byte is its unit.
    size_t at = 0;
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
    std::u16string units(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    if (at == bytes.size()) return units;

    units.reserve(bytes.size());
    while (at < bytes.size()) {
      const size_t start = at;
      if (const std::optional<char32_t> character = read(bytes, at)) {
        appendUtf16(units, *character);
      } else if (keepsBytes_) {
        // Only the first byte is taken: the next may start a character.
        at = start + 1;
        units +=
            static_cast<char16_t>(kFirstLowSurrogate + static_cast<unsigned char>(bytes[start]));
      } else {
        units += static_cast<char16_t>(kReplacement);
      }
    }
    return units;
  }

  std::string encode(const String& text) const override {
    std::string bytes;
    bytes.reserve(text.length());
    for (int32_t at = 0; at < text.length();) {
      // A pair has been read whole, so a low surrogate here stands alone.
      if (const char16_t unit = text[at];
          keepsBytes_ && unit >= kFirstEscapedByte && unit <= kLastEscapedByte) {
        bytes += static_cast<char>(unit - kFirstLowSurrogate);
        ++at;
        continue;
      }
      write(bytes, readUtf16(text, at));
    }
    return bytes;
  }

  std::optional<size_t> findMalformed(std::string_view bytes) const override {
    for (size_t at = 0; !keepsBytes_ && at < bytes.size();) {
      const size_t start = at;
      if (!read(bytes, at)) return start;
    }
    return std::nullopt;
  }

 private:
  // Advances by at least one byte, and never past a byte that could start the next character.
  static std::optional<char32_t> read(std::string_view bytes, size_t& at) {
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstPaired};

    const unsigned char lead = bytes[at++];
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead > 0xF7) return std::nullopt;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
      if (at == bytes.size() || (bytes[at] & 0xC0) != 0x80) return std::nullopt;
      character = (character << 6) | (bytes[at++] & 0x3F);
    }
    if (character < kSmallest[following] || character > kLastCharacter || isSurrogate(character)) {
      return std::nullopt;
    }
    return character;
  }

  static void write(std::string& bytes, char32_t character) {
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};

    int following = (character >= 0x80) + (character >= 0x800) + (character >= kFirstPaired);
    bytes += static_cast<char>(kLead[following] | (character >> (6 * following)));
    while (following--) bytes += static_cast<char>(0x80 | ((character >> (6 * following)) & 0x3F));
  }

  bool keepsBytes_;
};

// Writes each 16-bit unit, or with four bytes each character, as one number.
class FixedWidthEncoder final : public Encoder {
 public:
  constexpr FixedWidthEncoder(std::string_view name, size_t width, std::endian order)
      : name_(name), width_(width), order_(order) {}

  std::string_view getName() const override { return name_; }

  String decode(std::string_view bytes) const override {
    std::u16string units;
    units.reserve(bytes.size() / width_);
    for (size_t at = 0; at < bytes.size(); at += width_) {
      appendUtf16(units, read(bytes, at).value_or(kReplacement));
    }
    return units;
  }

  std::string encode(const String& text) const override {
    std::string bytes;
    bytes.reserve(text.length() * width_);
    for (int32_t at = 0; at < text.length();) {
      const char32_t value = width_ == sizeof(char32_t) ? readUtf16(text, at) : text[at++];
      for (size_t byte = 0; byte < width_; ++byte) bytes += static_cast<char>(value >> shift(byte));
    }
    return bytes;
  }

  std::optional<size_t> findMalformed(std::string_view bytes) const override {
    for (size_t at = 0; at < bytes.size(); at += width_) {
      if (!read(bytes, at)) return at;
    }
    return std::nullopt;
  }

 private:
  size_t shift(size_t byte) const {
    return 8 * (order_ == std::endian::little ? byte : width_ - 1 - byte);
  }

  std::optional<char32_t> read(std::string_view bytes, size_t at) const {
    if (bytes.size() - at < width_) return std::nullopt;
    char32_t value = 0;
    for (size_t byte = 0; byte < width_; ++byte) {
      value |= char32_t{static_cast<unsigned char>(bytes[at + byte])} << shift(byte);
    }
    return value <= kLastCharacter ? std::optional(value) : std::nullopt;
  }

  std::string_view name_;
  size_t width_;
  std::endian order_;
};

constexpr Utf8Encoder kUtf8(false);
constexpr Utf8Encoder kUtf8KeepingBytes(true);
constexpr FixedWidthEncoder kBinary("BINARY", 1, std::endian::little);
constexpr FixedWidthEncoder kLatin1("ISO-8859-1", 1, std::endian::little);
constexpr FixedWidthEncoder kWideEncoders[] = {
    {"UCS-2LE", 2, std::endian::little},
    {"UCS-2BE", 2, std::endian::big},
    {"UCS-4LE", 4, std::endian::little},
    {"UCS-4BE", 4, std::endian::big},
};

}  // namespace

const Encoder* Encoder::get(const String& name) {
  for (const Encoder* encoder : {&getUtf8(), &getBinary(), &getSystem()}) {
    if (name.ucmp(encoder->getName()) == 0) return encoder;
  }
  for (const Encoder& encoder : kWideEncoders) {
    if (name.ucmp(encoder.getName()) == 0) return &encoder;
  }
  return nullptr;
}

const Encoder& Encoder::getUtf8() { return kUtf8; }

const Encoder& Encoder::getUtf8KeepingBytes() { return kUtf8KeepingBytes; }

bool Encoder::keepsEveryUnit(const String& text) {
  for (int32_t at = 0; at < text.length(); ++at) {
    const char16_t unit = text[at];
    if (isHighSurrogate(unit) && isLowSurrogate(text[at + 1])) {
      ++at;
    } else if (isSurrogate(unit) && (unit < kFirstEscapedByte || unit > kLastEscapedByte)) {
      return false;
    }
  }
  return true;
}

const Encoder& Encoder::getBinary() { return kBinary; }

const Encoder& Encoder::getSystem() { return kLatin1; }

}  // namespace KtCore
