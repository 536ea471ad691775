#pragma once

#include <chrono>

#include "platform/localcore/values/DateTime.h"

namespace localcore {

// The time that a store stamps its rows with and lets locks expire by: the system's, moved by a
// fixed shift. A test moves it forward to see a lock run out without waiting for it.
class Clock {
 public:
  explicit Clock(std::chrono::milliseconds shift = {}) : shift_(shift) {}

  // Shifted by the whole number of milliseconds in $MORVANE_CLOCK_SHIFT; otherwise not at all.
  static Clock fromEnvironment();

  Instant now() const;

 private:
  std::chrono::milliseconds shift_;
};

}  // namespace localcore
