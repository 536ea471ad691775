#pragma once

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <utility>

namespace ports {

// Owns an open file, or none.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int owned) : number_(owned) {}
  FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  ~FileDescriptor() {
    if (*this) close(number_);
  }

  FileDescriptor& operator=(FileDescriptor other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }

  int get() const { return number_; }
  explicit operator bool() const { return number_ >= 0; }

 private:
  int number_ = -1;
};

using Duration = std::chrono::nanoseconds;

// Cut to a day, so that deadlines cannot overflow.
inline Duration toDuration(double seconds) {
  constexpr double kDay = 24 * 60 * 60;
  return duration_cast<Duration>(std::chrono::duration<double>(std::clamp(seconds, 0.0, kDay)));
}

// Whether one of the files became ready within `limit`, which must not be negative.
inline bool waitForFiles(std::span<pollfd> files, Duration limit) {
  const auto seconds = floor<std::chrono::seconds>(limit);
  const timespec time{.tv_sec = seconds.count(), .tv_nsec = (limit - seconds).count()};
  return ppoll(files.data(), files.size(), &time, nullptr) > 0;
}

}  // namespace ports
