#include "messaging/Clock.h"

#include <algorithm>
#include <ctime>

#include "platform/corefoundation/CFRunLoop.h"

namespace ParleynUtils {

using namespace std::chrono;

uint32_t currentSeconds() { return std::time(nullptr); }

double currentMilliseconds() {
  return floor<milliseconds>(system_clock::now().time_since_epoch()).count();
}

KtObjects::KoString formatTime(int64_t seconds) {
  const std::time_t time = seconds;
  std::tm local{};
  localtime_r(&time, &local);
  char text[sizeof "23:59:59"];
  return {text, static_cast<int>(std::strftime(text, sizeof text, "%H:%M:%S", &local))};
}

bool waitUntil(const std::function<bool()>& done, milliseconds limit, milliseconds interval) {
  for (const Timer timer;;) {
    const uint64_t seen = CFRunLoopGetActivity(kCFRunLoopAttendingMode);
    if (done()) return true;
    const double left = limit.count() - timer.elapsed();
    if (left <= 0) return false;
    CFRunLoopWait(kCFRunLoopAttendingMode, seen,
                  std::min<double>(left, interval.count()) / std::milli::den);
  }
}

void wakeWaiters() { CFRunLoopWakeUp(kCFRunLoopAttendingMode); }

}  // namespace ParleynUtils
