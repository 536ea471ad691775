/*
 * Converts between UTF-16 text and the bytes of Duktape's strings, where each UTF-16 unit is
 * encoded by itself. A character beyond U+FFFF thus takes two sequences of three bytes, and a lone
 * surrogate survives the round trip. `pushString` and `toString` apply this at the stack.
 */
#include "platform/ktscript/duktape/Strings.h"

#include <algorithm>
#include <string_view>

namespace KtScript::Duktape {

KtCore::String decode(std::string_view bytes) {
  // No sequence yields more units than it has bytes, so this is always enough.
  std::u16string units(bytes.size(), u'\0');
  size_t count = 0;
  for (size_t at = 0; at < bytes.size();) {
    const unsigned char lead = bytes[at];
    // A sequence cut off by the end is shortened to what is there; a last byte 0xE2 becomes the
    // unit 0xE2.
    const size_t size = std::min<size_t>(lead < 0xC0   ? 1
                                         : lead < 0xE0 ? 2
                                         : lead < 0xF0 ? 3
                                                       : 4,
                                         bytes.size() - at);
    if (size == 1) {
      units[count++] = lead;
    } else if (size == 4) {
      // A few built-ins make a real four-byte character.
      for (char16_t unit : KtCore::String(bytes.substr(at, size))) units[count++] = unit;
    } else {
      // For E2 82 AC the mask is 0x0F, so `unit` goes from 0x2 to 0x82 to 0x20AC.
      char16_t unit = lead & (0x7F >> size);
      for (char next : bytes.substr(at + 1, size - 1)) unit = (unit << 6) | (next & 0x3F);
      units[count++] = unit;
    }
    at += size;
  }
  units.resize(count);
  return units;
}

std::string encode(const KtCore::String& text) {
  std::string bytes;
  bytes.reserve(text.length());
  // U+1F600 is the units D83D DE00, which become ED A0 BD ED B8 80.
  for (char16_t unit : text) {
    if (unit < 0x80) {
      bytes += static_cast<char>(unit);
      continue;
    }
    if (unit < 0x800) {
      bytes += static_cast<char>(0xC0 | (unit >> 6));
    } else {
      bytes += static_cast<char>(0xE0 | (unit >> 12));
      bytes += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    }
    bytes += static_cast<char>(0x80 | (unit & 0x3F));
  }
  return bytes;
}

void pushString(duk_context* context, const KtCore::String& text) {
  const std::string bytes = encode(text);
  duk_push_lstring(context, bytes.data(), bytes.size());
}

KtCore::String toString(duk_context* context, duk_idx_t index) {
  duk_size_t size = 0;
  // Converts the value in place, which may run a script's `toString` and throw. The bytes belong
  // to the string on the stack.
  const char* bytes = duk_to_lstring(context, index, &size);
  return decode({bytes, size});
}

}  // namespace KtScript::Duktape
