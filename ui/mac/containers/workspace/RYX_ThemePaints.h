#pragma once

#include <optional>

#include "ui/core/Types.h"
#include "ui/core/widget/UIWidgetGState.h"
#include "ui/events/RGBAColor.h"

namespace Wexel {

// The brush and the pen of the widget library's theme, made anew only when its colour changed.
class RYX_ThemePaints {
 public:
  RYX_ThemePaints();
  ~RYX_ThemePaints();
  RYX_ThemePaints(const RYX_ThemePaints&) = delete;
  RYX_ThemePaints& operator=(const RYX_ThemePaints&) = delete;

  UIBrush* getBackgroundBrush();
  UIPen* getForegroundPen();

  // The colour of a theme key. Throws kInternalError for one that is no RGB colour.
  static RGBAColor readColour(const char* key);

 private:
  std::optional<RGBAColor> backgroundColour_;
  Ref<UIBrush> backgroundBrush_;
  std::optional<RGBAColor> foregroundColour_;
  Ref<UIPen> foregroundPen_;
};

// Theme colours at 32 bits, as the platform gives them.
RGBAColor RYX_themeBrushRGBA(ThemeID id);
RGBAColor RYX_themeTextRGBA(ThemeID id);

}  // namespace Wexel
