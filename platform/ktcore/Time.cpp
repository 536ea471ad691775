#include "platform/ktcore/Time.h"

#include <chrono>

namespace KtCore::Time {
namespace {

template <class Clock, class Unit>
int64_t now() {
  return std::chrono::duration_cast<Unit>(Clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t getHiResTimer() { return now<std::chrono::steady_clock, std::chrono::microseconds>(); }

int64_t getTicks() { return now<std::chrono::steady_clock, std::chrono::milliseconds>(); }

double getUTCTime() {
  return static_cast<double>(now<std::chrono::system_clock, std::chrono::milliseconds>());
}

}  // namespace KtCore::Time
