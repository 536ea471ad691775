#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "support/KoString.h"

namespace ParleynUtils {

// The system clock, in whole units since 1970.
uint32_t currentSeconds();
double currentMilliseconds();

// The local time of day, as in "17:05:09".
KtObjects::KoString formatTime(int64_t seconds);

// Measures from its construction or the last `start` on, whatever happens to the system clock.
class Timer {
 public:
  void start() { start_ = std::chrono::steady_clock::now(); }

  // In milliseconds.
  double elapsed() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// How soon something that gives no signal is noticed: a port opening, a message expiring.
constexpr std::chrono::milliseconds kRecheckInterval{100};

// Sleeps until `done` holds or the limit has passed, and answers whether it holds. It is tested
// whenever something arrives at a port or in an inbound queue, and at least once per `interval`.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
               std::chrono::milliseconds interval = kRecheckInterval);

// Makes every thread in `waitUntil` test its condition.
void wakeWaiters();

}  // namespace ParleynUtils
