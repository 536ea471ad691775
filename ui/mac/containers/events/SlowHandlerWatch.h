#pragma once

#include <chrono>

#include "platform/carbon/Input.h"

namespace Wexel {

// Lives while script handlers run. A host may show a busy cursor when that takes long, so the arrow
// is put back after a second or more, as measured on a clock that the user's setting of the time
// does not move.
class SlowHandlerWatch {
 public:
  SlowHandlerWatch() = default;
  SlowHandlerWatch(const SlowHandlerWatch&) = delete;
  SlowHandlerWatch& operator=(const SlowHandlerWatch&) = delete;

  ~SlowHandlerWatch() {
    if (Clock::now() - start_ >= kSlow) SetThemeCursor(kThemeArrowCursor);
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kSlow{1};

  const Clock::time_point start_ = Clock::now();
};

}  // namespace Wexel
