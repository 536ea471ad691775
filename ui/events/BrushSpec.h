#pragma once

#include <cstdint>

#include "ui/events/RGBAColor.h"

namespace Wexel {

// The platform's number for a theme brush or a theme text colour.
using ThemeID = intptr_t;

inline constexpr ThemeID kNoThemeID = -1;

// What the drawing back end fills with.
struct BrushSpec {
  bool hasColor = true;
  RGBAColor color = {};
  ThemeID themeId = kNoThemeID;
};

// What it strokes lines and text with.
struct PenSpec : BrushSpec {
  double lineWidth = 1;
};

}  // namespace Wexel
