/*
 * Reads a clock's shift from the environment and adds it to the system's time.
 */
#include "platform/localcore/store/Clock.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace localcore {

Clock Clock::fromEnvironment() {
  const char* text = std::getenv("MORVANE_CLOCK_SHIFT");
  if (!text) return Clock();
  const char* end = text + std::strlen(text);
  int64_t milliseconds = 0;
  const auto [stop, error] = std::from_chars(text, end, milliseconds);
  // from_chars stops at the first character it cannot use. "500ms" therefore stops short of the
  // end and gives no shift, as does an empty text.
  if (error != std::errc() || stop != end) return Clock();
  return Clock(std::chrono::milliseconds(milliseconds));
}

Instant Clock::now() const { return {*Instant::now().milliseconds + shift_.count()}; }

}  // namespace localcore
