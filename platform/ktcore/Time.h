#pragma once

#include <cstdint>

namespace KtCore::Time {

// Monotonic clocks, from an arbitrary start.
int64_t getHiResTimer();  // microseconds
int64_t getTicks();       // milliseconds

// Milliseconds since 1970, as a script's Date takes them.
double getUTCTime();

}  // namespace KtCore::Time
