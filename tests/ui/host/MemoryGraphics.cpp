/*
 * Gives widgets without a font the application's dialog font, and lets the chosen font measure
 * their text.
 */
#include "tests/ui/host/MemoryGraphics.h"

#include "ui/core/WexelBase.h"
#include "ui/events/UIFont.h"

namespace Wexel {

UIFont* MemoryGState::getFont() {
  UIFont* font = UIWidgetGState::getFont();
  return font ? font : WexelBase::require().getApplicationFont("dialog");
}

UIWidgetGState::Extent MemoryGState::measureText(const String& text,
                                                 std::optional<double> wrapWidth) {
  // The width goes in as the limit for wrapping and comes out as the width measured. Without a
  // limit it enters as 0 and the last argument turns wrapping off.
  Extent extent = {wrapWidth.value_or(0), 0};
  getFont()->measureText(getWidget(), text, extent.width, extent.height, wrapWidth.has_value());
  return extent;
}

}  // namespace Wexel
