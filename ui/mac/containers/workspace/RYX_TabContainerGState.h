#pragma once

#include "ui/core/widget/UIWidgetGState.h"
#include "ui/mac/containers/workspace/RYX_ThemePaints.h"

namespace Wexel {

class RYX_TabContainerWidget;

// The graphics state of a workspace tab or document: the font of its window's type, and what
// scripts set, or else the colours of the widget library's theme.
class RYX_TabContainerGState final : public UIWidgetGState {
 public:
  // Throws kInternalError without a font for the window's type, or a library with no theme.
  explicit RYX_TabContainerGState(RYX_TabContainerWidget& widget);

  Extent measureText(const String& text, std::optional<double> wrapWidth = std::nullopt) override;
  UIBrush* getBackgroundBrush(bool enabled) override;
  void setBackgroundBrush(UIBrush* brush, bool enabled) override;
  UIPen* getForegroundPen(bool enabled) override;
  void setForegroundPen(UIPen* pen, bool enabled) override;
  void getThemeBrushColor(ThemeID id, RGBAColor& color) override { color = RYX_themeBrushRGBA(id); }
  void getThemeTextColor(ThemeID id, RGBAColor& color) override { color = RYX_themeTextRGBA(id); }

 private:
  RYX_TabContainerWidget& widget_;
  RYX_ThemePaints paints_;
};

}  // namespace Wexel
