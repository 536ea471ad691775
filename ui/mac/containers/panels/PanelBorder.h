#pragma once

#include "platform/carbon/Types.h"
#include "ui/core/Types.h"

namespace Wexel {

// The two lines around a panel, as four levels of grey.
struct PanelBorder {
  // "etched", "black", "gray", "sunken" or "raised". Any other name is the first.
  static const PanelBorder& named(const String& name);

  // Along the longer side of a panel that is at most two points thick.
  void drawSeparator(CGContextRef context, CGSize size) const;

  // The top lines leave out what lies between `gapLeft` and `gapRight`, if those differ.
  void drawBox(CGContextRef context, CGRect box, float gapLeft, float gapRight) const;

  const char* name;
  float outerTopLeft;
  float innerTopLeft;
  float innerBottomRight;
  float outerBottomRight;
};

}  // namespace Wexel
