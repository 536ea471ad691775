#include "platform/ktcore/Encoder.h"

namespace KtCore {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool isSurrogate(char32_t value) { return (value & ~0x7FFu) == kFirstHighSurrogate; }
bool isHighSurrogate(char32_t value) { return (value & ~0x3FFu) == kFirstHighSurrogate; }
bool isLowSurrogate(char32_t value) { return (value & ~0x3FFu) == kFirstLowSurrogate; }

void appendUtf16(std::u16string& units, char32_t character) {
  if (character < kFirstPaired) {
    units += static_cast<char16_t>(character);
    return;
  }
  units += static_cast<char16_t>(kFirstHighSurrogate + ((character - kFirstPaired) >> 10));
  units += static_cast<char16_t>(kFirstLowSurrogate + (character & 0x3FF));
}

class Utf8Encoder final : public Encoder {
 public:
  std::string_view getName() const override { return "UTF-8"; }

  String decode(std::string_view bytes) const override {
    std::u16string units;
    units.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
      appendUtf16(units, read(bytes, at).value_or(kReplacement));
    }
    return units;
  }

  std::string encode(const String& text) const override {
    std::string bytes;
    bytes.reserve(text.length());
    for (int32_t at = 0; at < text.length(); ++at) {
      char32_t character = text[at];
      if (isHighSurrogate(character) && isLowSurrogate(text[at + 1])) {
        character = kFirstPaired + ((character & 0x3FF) << 10) + (text[++at] & 0x3FF);
      }
      write(bytes, isSurrogate(character) ? kReplacement : character);
    }
    return bytes;
  }

  std::optional<size_t> findMalformed(std::string_view bytes) const override {
    for (size_t at = 0; at < bytes.size();) {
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
};

class BinaryEncoder final : public Encoder {
 public:
  std::string_view getName() const override { return "BINARY"; }

  String decode(std::string_view bytes) const override {
    std::u16string units;
    units.reserve(bytes.size());
    for (unsigned char byte : bytes) units += byte;
    return units;
  }

  std::string encode(const String& text) const override { return {text.begin(), text.end()}; }

  std::optional<size_t> findMalformed(std::string_view) const override { return std::nullopt; }
};

constexpr Utf8Encoder kUtf8;
constexpr BinaryEncoder kBinary;
constexpr const Encoder* kEncoders[] = {&kUtf8, &kBinary};

}  // namespace

const Encoder* Encoder::get(const String& name) {
  for (const Encoder* encoder : kEncoders) {
    if (name.ucmp(encoder->getName()) == 0) return encoder;
  }
  return nullptr;
}

const Encoder& Encoder::getUtf8() { return kUtf8; }

const Encoder& Encoder::getBinary() { return kBinary; }

}  // namespace KtCore
