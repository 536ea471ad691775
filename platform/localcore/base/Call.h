#pragma once

#include <functional>

namespace localcore {

// The scope of one procedure. The core runs one procedure at a time, on the caller's thread.
class Call {
 public:
  Call();
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  ~Call();

  // Runs `action` as the current procedure's last step. It must not throw.
  static void atEnd(std::function<void()> action);

  // Runs `action` when the core is free again, just before the procedure returns. It may call
  // procedures itself, and must not throw.
  static void afterwards(std::function<void()> action);
};

}  // namespace localcore
