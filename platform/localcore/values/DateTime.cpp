/*
 * Turns instants into text and seconds since 2001 into instants. Both texts come from format,
 * which is given the function that splits the time into UTC or local parts.
 */
#include "platform/localcore/values/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace localcore {

namespace {

constexpr double kSecondsFrom1970To2001 = 978307200;
// The span of a script Date: a hundred million days either side of 1970.
constexpr double kLatestSeconds = 8.64e12;
constexpr int kLastFourDigitYear = 9999;

std::string format(const Instant& instant, tm* (*split)(const time_t*, tm*), char separator,
                   const char* zone) {
  using namespace std::chrono;
  if (!instant.milliseconds) return "";
  // Rounds down, not towards zero, so that times before 1970 stay in their own second: -1 ms gives
  // 23:59:59 on the last day of 1969.
  const time_t time = floor<seconds>(milliseconds(*instant.milliseconds)).count();
  tm parts;
  if (!split(&time, &parts)) return "";

  // Years beyond four digits take a sign and six digits, as ISO 8601 expands them.
  const int year = parts.tm_year + 1900;
  // The format's width of 7 includes the sign, so 275760 becomes "+275760" and -1 becomes
  // "-000001".
  const bool expanded = year < 0 || year > kLastFourDigitYear;
  char text[80];
  std::snprintf(text, sizeof text,
                expanded ? "%+07d-%02d-%02d%c%02d:%02d:%02d%s" : "%04d-%02d-%02d%c%02d:%02d:%02d%s",
                year, parts.tm_mon + 1, parts.tm_mday, separator, parts.tm_hour, parts.tm_min,
                parts.tm_sec, zone);
  return text;
}

}  // namespace

Instant Instant::now() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return {std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count()};
}

Instant Instant::fromSecondsSince2001(double seconds) {
  const double since1970 = seconds + kSecondsFrom1970To2001;
  // Written as a negated comparison so that NaN, for which each comparison is false, gives none as
  // well.
  if (!(std::abs(since1970) <= kLatestSeconds)) return {};
  return {std::llround(since1970 * 1000)};
}

std::string Instant::iso8601() const { return format(*this, gmtime_r, 'T', "Z"); }

std::string Instant::displayText() const { return format(*this, localtime_r, ' ', ""); }

}  // namespace localcore
