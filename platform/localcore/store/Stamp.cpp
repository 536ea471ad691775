/*
 * Builds the text that tells whether a file has changed, and gives an empty one where a later
 * write might not show. A file about to be read has to outlast the tick of its last change; a file
 * just written goes through backdate() and then stampAfterWriting().
 */
#include "platform/localcore/store/Stamp.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace localcore {

namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

constexpr nanoseconds kLongestTick = 20ms;
// For file systems that keep whole seconds, or even pairs of them.
constexpr nanoseconds kCoarseTick = 2s;

nanoseconds sinceEpoch(timespec time) {
  constexpr time_t kFarOff = 9'000'000'000;  // nanoseconds overflow a little later
  return std::chrono::seconds(std::clamp(time.tv_sec, -kFarOff, kFarOff)) +
         nanoseconds(time.tv_nsec);
}

// The clock that the kernel takes file times from.
nanoseconds fileClock() {
  timespec now;
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return sinceEpoch(now);
}

}  // namespace

std::string stampOf(const struct stat& status) {
  return std::to_string(status.st_size) + " " + std::to_string(sinceEpoch(status.st_mtim).count()) +
         " " + std::to_string(sinceEpoch(status.st_ctim).count()) + " " +
         std::to_string(status.st_ino);
}

std::string stampBeforeReading(const Descriptor& file) {
  const struct stat status = file.status();
  // A change time of 100 s with no nanoseconds may be a rounded one, so its tick ends at 102 s. At
  // 101.99 s the loop waits; at 100.5 s it gives up at once.
  const nanoseconds tickEnd =
      sinceEpoch(status.st_ctim) + (status.st_ctim.tv_nsec == 0 ? kCoarseTick : 0ns);
  while (fileClock() <= tickEnd) {
    if (tickEnd - fileClock() > kLongestTick) return "";
    std::this_thread::sleep_for(1ms);
  }
  return stampOf(status);
}

timespec backdate(const Descriptor& file) {
  const nanoseconds then = fileClock() - kLongestTick;
  const timespec time{then / 1s, (then % 1s).count()};
  const timespec times[] = {time, time};
  // The result is not needed: if the time did not take, or was rounded, stampAfterWriting() finds
  // another one and returns an empty stamp.
  futimens(file.number(), times);
  return time;
}

std::string stampAfterWriting(const Descriptor& file, timespec backdatedTo) {
  const struct stat status = file.status();
  return sinceEpoch(status.st_mtim) == sinceEpoch(backdatedTo) ? stampOf(status) : "";
}

}  // namespace localcore
