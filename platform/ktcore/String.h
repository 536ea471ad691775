#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace KtCore {

class Encoder;
class FormatArgument;

enum class LineEnd {
  kSystem = 0,    // what native text holds; a line feed on this platform
  kLineFeed = 3,  // what scripts see
};

// UTF-16 text. 8-bit text converts to it as UTF-8, with U+FFFD for bytes that are not. Positions
// and lengths count 16-bit units; a position outside the text is clamped.
class String {
 public:
  static constexpr int32_t kNotFound = -1;

  String() = default;
  String(const char* utf8);  // null is the empty text
  String(std::string_view utf8);
  String(const std::string& utf8) : String(std::string_view(utf8)) {}
  String(const char16_t* units) : units_(units) {}
  String(std::u16string_view units) : units_(units) {}
  String(std::u16string units) : units_(std::move(units)) {}

  // Formats as printf does, without the C locale: %d %i %u %x %X %c %f %e %g %s %ls and %%, with
  // flags, width and precision. Both %s and %ls take any kind of text.
  template <class... Args>
  static String print(std::string_view format, const Args&... args);

  // The text that a script gives for the number.
  static String fromNumber(double number);

  static String decode(std::string_view bytes, const Encoder& encoder);
  std::string encode(const Encoder& encoder) const;
  std::string utf8() const;

  // Names on disk and the host's arguments, which need not be UTF-8: every byte is kept
  // (Encoder::getUtf8KeepingBytes), so that the text names that very file.
  static String fromNative(std::string_view bytes);
  // None for a text that names no file: one that holds a NUL, or a lone surrogate that is no
  // escaped byte (Encoder::keepsEveryUnit).
  std::optional<std::string> toNative() const;

  int32_t length() const { return static_cast<int32_t>(units_.size()); }
  bool empty() const { return units_.empty(); }
  const char16_t* chars() const { return units_.c_str(); }
  std::u16string_view view() const { return units_; }
  auto begin() const { return units_.begin(); }
  auto end() const { return units_.end(); }

  // 0 outside the text.
  char16_t operator[](int32_t index) const {
    return index >= 0 && index < length() ? units_[index] : u'\0';
  }

  int32_t find(const String& text, int32_t from = 0) const;
  int32_t findAny(const String& units, int32_t from = 0) const;
  bool contains(const String& text) const { return find(text) != kNotFound; }
  bool startsWith(const String& text) const { return units_.starts_with(text.units_); }
  bool endsWith(const String& text) const { return units_.ends_with(text.units_); }

  // Negative, 0 or positive; `ucmp` ignores case.
  int cmp(const String& other) const { return units_.compare(other.units_); }
  int ucmp(const String& other) const;
  bool operator==(const String& other) const = default;
  std::strong_ordering operator<=>(const String& other) const = default;

  [[nodiscard]] String substr(int32_t from, int32_t count = INT32_MAX) const;
  [[nodiscard]] String strip() const;
  [[nodiscard]] String toUpper() const;
  [[nodiscard]] String toLower() const;
  // Every word in small letters behind a capital.
  [[nodiscard]] String toMixed() const;
  [[nodiscard]] String replaceAll(const String& text, const String& replacement) const;
  // CR, LF and CR LF all become the given line end.
  [[nodiscard]] String convertLF(LineEnd lineEnd) const;
  // "$$$/Key=Text" gives its default text, since there are no dictionaries. Other texts stay.
  [[nodiscard]] String localize() const;

  // The number that a script reads in the text: NaN when it is none, 0 when it is blank.
  double toNumber() const;

  // Cuts off and answers the text before the first of `separators`, and drops that separator.
  // Without one it answers the whole text and leaves this empty.
  String split(const String& separators);

  String& append(const String& text);
  String& append(char16_t unit);
  String& operator+=(const String& text) { return append(text); }
  String& operator+=(char16_t unit) { return append(unit); }
  friend String operator+(String left, const String& right) { return std::move(left += right); }

 private:
  static String format(std::string_view format, std::initializer_list<FormatArgument> arguments);

  std::u16string units_;
};

// Writes UTF-8.
std::ostream& operator<<(std::ostream& stream, const String& text);

// One argument of String::print.
class FormatArgument {
 public:
  FormatArgument(std::integral auto number)
      : integer(static_cast<int64_t>(number)),
        real(static_cast<double>(number)),
        isWide(sizeof(number) > sizeof(int32_t)) {}
  FormatArgument(double number) : real(number), isReal(true) {}
  FormatArgument(const std::convertible_to<String> auto& value) : text(value), isText(true) {}

  int64_t integer = 0;
  double real = 0;
  String text;
  bool isWide = false;
  bool isReal = false;
  bool isText = false;
};

template <class... Args>
String String::print(std::string_view format, const Args&... args) {
  return String::format(format, {FormatArgument(args)...});
}

}  // namespace KtCore

template <>
struct std::hash<KtCore::String> {
  size_t operator()(const KtCore::String& text) const {
    return std::hash<std::u16string_view>()(text.view());
  }
};
