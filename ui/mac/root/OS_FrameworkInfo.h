#pragma once

#include <optional>

#include "ui/core/FrameworkInfo.h"

namespace Wexel {

// The platform's screens and keyboard. The screens are read once, when first asked for, so that a
// script without windows never connects to a display.
class OS_FrameworkInfo final : public FrameworkInfo {
 public:
  const char* getPlatformName() override { return "MacOSX"; }
  Rect getScreenBounds() override { return screens().all; }
  Rect getMainScreenBounds() override { return screens().main; }
  KeyState getKeyboardState() override;

 private:
  struct Screens {
    Rect all;
    Rect main;
  };

  const Screens& screens();

  std::optional<Screens> screens_;
};

}  // namespace Wexel
