#include "platform/localcore/values/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace localcore {

namespace {

constexpr double kSecondsFrom1970To2001 = 978307200;
constexpr double kStartOfYear1 = -62135596800;
constexpr double kStartOfYear10000 = 253402300800;

std::string format(const Instant& instant, tm* (*split)(const time_t*, tm*), char separator,
                   const char* zone) {
  using namespace std::chrono;
  if (!instant.milliseconds) return "";
  const time_t time = floor<seconds>(milliseconds(*instant.milliseconds)).count();
  tm parts;
  if (!split(&time, &parts)) return "";

  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d%c%02d:%02d:%02d%s", parts.tm_year + 1900,
                parts.tm_mon + 1, parts.tm_mday, separator, parts.tm_hour, parts.tm_min,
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
  if (!(since1970 >= kStartOfYear1 && since1970 < kStartOfYear10000)) return {};
  return {std::llround(since1970 * 1000)};
}

std::string Instant::iso8601() const { return format(*this, gmtime_r, 'T', "Z"); }

std::string Instant::displayText() const { return format(*this, localtime_r, ' ', ""); }

}  // namespace localcore
