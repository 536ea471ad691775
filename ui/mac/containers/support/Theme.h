// The platform's theme, in the toolkit's terms.
#pragma once

#include "platform/carbon/Appearance.h"
#include "ui/core/Types.h"
#include "ui/events/BrushSpec.h"

namespace Wexel {

class ElementBase;

// The theme id of a brush or pen that is a plain colour.
inline constexpr ThemeID kMacOS_NoTheme = -1000000;

// How a port shows colours.
struct PortDepth {
  explicit PortDepth(CGrafPtr port);
  PortDepth(int16_t pixelDepth, bool inColor) : depth(pixelDepth), isColor(inColor) {}

  RGBAColor getThemeBrushRGBA(ThemeID id) const;
  RGBAColor getThemeTextRGBA(ThemeID id) const;

  int16_t depth;
  bool isColor;
};

// Drops the alpha.
RGBColor MacOS_toRGBColor(const RGBAColor& color);

// The spec's theme brush, or else its colour without the alpha.
CFRef<CGColorRef> MacOS_createCGColor(const BrushSpec& spec, bool useTheme);

int32_t MacOS_getThemeMetric(ThemeMetric metric);

// What the theme adds around a button of that kind.
Insets MacOS_getThemeButtonInsets(ThemeButtonKind kind);

// False when the element's "style" asks for the toolkit's own look.
bool MacOS_usesNativeLook(const ElementBase& element);

}  // namespace Wexel
