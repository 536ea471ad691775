#pragma once

#include <ctime>

#include "platform/carbon/Input.h"

namespace Wexel {

// Lives while script handlers run. A host may show a busy cursor when that takes long, so the arrow
// is put back after a second or more.
class SlowHandlerWatch {
 public:
  SlowHandlerWatch() = default;
  SlowHandlerWatch(const SlowHandlerWatch&) = delete;
  SlowHandlerWatch& operator=(const SlowHandlerWatch&) = delete;

  ~SlowHandlerWatch() {
    if (std::difftime(std::time(nullptr), start_) >= 1) SetThemeCursor(kThemeArrowCursor);
  }

 private:
  const std::time_t start_ = std::time(nullptr);
};

}  // namespace Wexel
