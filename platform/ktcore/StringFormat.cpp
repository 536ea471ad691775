// String::print.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/ktcore/String.h"

namespace KtCore {
namespace {

constexpr int kDefaultPrecision = 6;
constexpr size_t kLongestWholePart = 320;  // of a double, with its sign and point

struct Conversion {
  bool alignLeft = false;
  bool padWithZeros = false;
  bool showPlus = false;
  int width = 0;
  std::optional<int> precision;
  char letter = 0;
};

bool take(std::string_view& text, char wanted) {
  if (!text.starts_with(wanted)) return false;
  text.remove_prefix(1);
  return true;
}

int takeNumber(std::string_view& text) {
  int number = 0;
  text.remove_prefix(std::from_chars(text.begin(), text.end(), number).ptr - text.begin());
  return number;
}

// Reads what follows a percent sign.
Conversion takeConversion(std::string_view& text) {
  Conversion conversion;
  while (true) {
    if (take(text, '-')) {
      conversion.alignLeft = true;
    } else if (take(text, '0')) {
      conversion.padWithZeros = true;
    } else if (take(text, '+')) {
      conversion.showPlus = true;
    } else {
      break;
    }
  }
  conversion.width = takeNumber(text);
  if (take(text, '.')) conversion.precision = takeNumber(text);

  // Arguments know their own size.
  text.remove_prefix(std::min(text.find_first_not_of("lhz"), text.size()));
  if (text.empty()) return conversion;
  conversion.letter = text.front();
  text.remove_prefix(1);
  return conversion;
}

String formatReal(double number, std::chars_format style, const Conversion& conversion) {
  const int precision = conversion.precision.value_or(kDefaultPrecision);
  std::string text(kLongestWholePart + precision, '\0');
  char* end = std::to_chars(text.data(), text.data() + text.size(), number, style, precision).ptr;
  return std::string_view(text.data(), end);
}

String formatUnsigned(const FormatArgument& argument, int base) {
  const uint64_t number = argument.isWide ? static_cast<uint64_t>(argument.integer)
                                          : static_cast<uint32_t>(argument.integer);
  char buffer[24];
  return std::string_view(buffer, std::to_chars(buffer, std::end(buffer), number, base).ptr);
}

String formatNumber(const FormatArgument& argument, const Conversion& conversion) {
  switch (conversion.letter) {
    case 'f': return formatReal(argument.real, std::chars_format::fixed, conversion);
    case 'e': return formatReal(argument.real, std::chars_format::scientific, conversion);
    case 'g': return formatReal(argument.real, std::chars_format::general, conversion);
  }
  if (argument.isReal) return String::fromNumber(std::trunc(argument.real));
  switch (conversion.letter) {
    case 'u': return formatUnsigned(argument, 10);
    case 'x': return formatUnsigned(argument, 16);
    case 'X': return formatUnsigned(argument, 16).toUpper();
    case 'c': return String().append(static_cast<char16_t>(argument.integer));
    default: return std::to_string(argument.integer);
  }
}

String pad(const String& text, const Conversion& conversion) {
  const int missing = std::max(conversion.width - text.length(), 0);
  if (conversion.alignLeft) return text + std::u16string(missing, u' ');
  if (!conversion.padWithZeros) return std::u16string(missing, u' ') + text;
  const int sign = text[0] == u'-' || text[0] == u'+';
  return text.substr(0, sign) + std::u16string(missing, u'0') + text.substr(sign);
}

String convert(const FormatArgument& argument, const Conversion& conversion) {
  if (argument.isText) {
    return pad(argument.text.substr(0, conversion.precision.value_or(INT32_MAX)), conversion);
  }
  const String text = formatNumber(argument, conversion);
  return pad(conversion.showPlus && text[0] != u'-' ? "+" + text : text, conversion);
}

}  // namespace

String String::format(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  String result;
  const FormatArgument* next = arguments.begin();
  for (size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
    result += format.substr(0, percent);
    format.remove_prefix(percent + 1);
    const Conversion conversion = takeConversion(format);
    if (conversion.letter == '%') {
      result += u'%';
    } else if (next != arguments.end()) {
      result += convert(*next++, conversion);
    }
  }
  return result += format;
}

}  // namespace KtCore
