#pragma once

#include <optional>
#include <string>

#include "platform/localcore/base/Object.h"

namespace localcore {

// A point in time, or none: the date of a working file that does not exist, say.
struct Instant {
  std::optional<int64_t> milliseconds;  // since 1970, UTC

  static Instant now();
  // None for a number outside the span of a script Date, about 270,000 years either side of 1970.
  static Instant fromSecondsSince2001(double seconds);

  // "2026-03-01T09:30:00Z", or "+275760-09-13T00:00:00Z" past four-digit years. Both texts are
  // empty for none.
  std::string iso8601() const;
  // "2026-03-01 10:30:00", in the local time zone.
  std::string displayText() const;

  bool operator==(const Instant&) const = default;
};

class DateTime : public Value<DateTime, QCDateTime> {
 public:
  explicit DateTime(Instant instant) : instant(instant) {}

  Instant instant;
};

}  // namespace localcore
