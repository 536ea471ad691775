#include "platform/ktcore/String.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <ostream>
#include <utility>

#include "platform/ktcore/Encoder.h"

namespace KtCore {
namespace {

// Case does not follow the user's locale, or a Turkish one would break every keyword with an "i".
locale_t unicodeLocale() {
  static const locale_t locale = [] {
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return utf8 ? utf8 : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return locale;
}

char16_t upper(char16_t unit) { return static_cast<char16_t>(towupper_l(unit, unicodeLocale())); }
char16_t lower(char16_t unit) { return static_cast<char16_t>(towlower_l(unit, unicodeLocale())); }
bool isLetterOrDigit(char16_t unit) { return iswalnum_l(unit, unicodeLocale()); }

int32_t toPosition(size_t found) {
  return found == std::u16string::npos ? String::kNotFound : static_cast<int32_t>(found);
}

}  // namespace

String::String(const char* utf8) : String(std::string_view(utf8 ? utf8 : "")) {}

String::String(std::string_view utf8) : String(Encoder::getUtf8().decode(utf8)) {}

String String::decode(std::string_view bytes, const Encoder& encoder) {
  return encoder.decode(bytes);
}

std::string String::encode(const Encoder& encoder) const { return encoder.encode(*this); }

std::string String::utf8() const { return encode(Encoder::getUtf8()); }

String String::fromNative(std::string_view bytes) {
  return Encoder::getUtf8KeepingBytes().decode(bytes);
}

std::optional<std::string> String::toNative() const {
  if (units_.find(u'\0') != std::u16string::npos || !Encoder::keepsEveryUnit(*this)) {
    return std::nullopt;
  }
  return encode(Encoder::getUtf8KeepingBytes());
}

int32_t String::find(const String& text, int32_t from) const {
  return toPosition(units_.find(text.units_, std::max(from, 0)));
}

int32_t String::findAny(const String& units, int32_t from) const {
  return toPosition(units_.find_first_of(units.units_, std::max(from, 0)));
}

int String::ucmp(const String& other) const { return toLower().cmp(other.toLower()); }

String String::substr(int32_t from, int32_t count) const {
  return view().substr(std::clamp(from, 0, length()), std::max(count, 0));
}

String String::strip() const {
  constexpr std::u16string_view kWhiteSpace = u" \t\n\v\f\r";
  const size_t first = units_.find_first_not_of(kWhiteSpace);
  if (first == std::u16string::npos) return {};
  return view().substr(first, units_.find_last_not_of(kWhiteSpace) + 1 - first);
}

String String::toUpper() const {
  String result = *this;
  std::ranges::transform(units_, result.units_.begin(), upper);
  return result;
}

String String::toLower() const {
  String result = *this;
  std::ranges::transform(units_, result.units_.begin(), lower);
  return result;
}

String String::toMixed() const {
  String result;
  bool inWord = false;
  for (char16_t unit : units_) {
    result += inWord ? lower(unit) : upper(unit);
    inWord = isLetterOrDigit(unit);
  }
  return result;
}

String String::replaceAll(const String& text, const String& replacement) const {
  if (text.empty()) return *this;
  String result;
  int32_t done = 0;
  for (int32_t found; (found = find(text, done)) != kNotFound; done = found + text.length()) {
    result.units_.append(units_, done, found - done).append(replacement.units_);
  }
  result.units_.append(units_, done);
  return result;
}

String String::convertLF(LineEnd) const {
  // Both kinds are a line feed here.
  return replaceAll(u"\r\n", u"\n").replaceAll(u"\r", u"\n");
}

String String::localize() const {
  if (!startsWith(u"$$$/")) return *this;
  const int32_t equals = find(u"=");
  return equals == kNotFound ? *this : substr(equals + 1);
}

String String::split(const String& separators) {
  const int32_t found = findAny(separators);
  if (found == kNotFound) return std::exchange(units_, {});
  String head = substr(0, found);
  units_.erase(0, found + 1);
  return head;
}

String& String::append(const String& text) {
  units_ += text.units_;
  return *this;
}

String& String::append(char16_t unit) {
  units_ += unit;
  return *this;
}

std::ostream& operator<<(std::ostream& stream, const String& text) { return stream << text.utf8(); }

}  // namespace KtCore
