// Numbers to text and back, by the rules of scripts and without the C locale.

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/ktcore/String.h"

namespace KtCore {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Scripts switch to an exponent outside these places of the decimal point.
constexpr int kLastPlainPoint = 21;
constexpr int kFirstPlainPoint = -5;

std::string positiveToText(double number) {
  char buffer[32];
  char* end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr;
  *end = '\0';
  char* exponent = std::find(buffer, end, 'e');
  const int point = std::atoi(exponent + 1) + 1;
  std::string digits(buffer, exponent);
  std::erase(digits, '.');
  const int count = static_cast<int>(digits.size());

  if (point > kLastPlainPoint || point < kFirstPlainPoint) {
    if (count > 1) digits.insert(1, ".");
    return digits + (point > 0 ? "e+" : "e") + std::to_string(point - 1);
  }
  if (point >= count) return digits.append(point - count, '0');
  if (point > 0) return digits.insert(point, 1, '.');
  return std::string("0.").append(-point, '0').append(digits);
}

bool consistsOf(std::string_view text, std::string_view characters) {
  return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

}  // namespace

String String::fromNumber(double number) {
  if (std::isnan(number)) return "NaN";
  if (number == 0) return "0";
  if (number < 0) return "-" + fromNumber(-number);
  return std::isinf(number) ? "Infinity" : positiveToText(number);
}

double String::toNumber() const {
  const std::string text = strip().utf8();
  if (text.empty()) return 0;
  if (text == "Infinity" || text == "+Infinity") return kInfinity;
  if (text == "-Infinity") return -kInfinity;

  const bool isHex = (text.starts_with("0x") || text.starts_with("0X")) &&
                     consistsOf(std::string_view(text).substr(2), "0123456789abcdefABCDEF");
  if (!isHex && !consistsOf(text, "0123456789+-.eE")) return kNaN;

  static const locale_t plainLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  char* end = nullptr;
  const double number = strtod_l(text.c_str(), &end, plainLocale);
  return *end ? kNaN : number;
}

}  // namespace KtCore
