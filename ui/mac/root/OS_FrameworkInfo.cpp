/*
 * Answers the screen rectangles from a cached read of the active displays, and takes a fresh
 * snapshot of the keyboard on each call.
 */
#include "ui/mac/root/OS_FrameworkInfo.h"

#include "platform/carbon/Displays.h"
#include "ui/mac/containers/events/KeyboardInput.h"
#include "ui/mac/containers/support/Conversions.h"

namespace Wexel {

const OS_FrameworkInfo::Screens& OS_FrameworkInfo::screens() {
  if (screens_) return *screens_;
  const std::vector<CGDirectDisplayID> displays = CGGetActiveDisplayList();
  const Rect main = displays.empty() ? Rect() : MacOS_fromCGRect(CGDisplayBounds(displays.front()));
  // The union grows from the main display, which the list has first: 0 to 1440 and 1440 to 2720
  // give 0 to 2720.
  Rect all = main;
  for (const CGDirectDisplayID display : displays)
    all.combine(MacOS_fromCGRect(CGDisplayBounds(display)));
  return screens_.emplace(Screens{all, main});
}

KeyState OS_FrameworkInfo::getKeyboardState() {
  return {MacOS_getSinglePressedKey(),
          0,
          MacOS_currentKeyModifierState().getBits(),
          MacOS_currentKeyModeState().getBits(),
          KeyKind::kNone,
          KeyLocation::kNone};
}

}  // namespace Wexel
