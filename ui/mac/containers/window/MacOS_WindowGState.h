#pragma once

#include "ui/core/widget/UIWidgetGState.h"
#include "ui/mac/containers/support/Theme.h"

namespace Wexel {

class MacOS_WindowWidget;

// The graphics state of a window: the font and the themes of its type, which its views inherit. A
// script's brushes and pens belong to the window's enabled and disabled states, as they do for its
// controls; the theme's background, shown where no brush applies, follows the window's activation.
class MacOS_WindowGState final : public UIWidgetGState {
 public:
  // Throws kInternalError when the application has no font for the window's type.
  explicit MacOS_WindowGState(MacOS_WindowWidget& owner);

  Extent measureText(const String& text, std::optional<double> wrapWidth = std::nullopt) override;
  void setBackgroundBrush(UIBrush* brush, bool enabled) override;
  void setForegroundPen(UIPen* pen, bool enabled) override;
  void getThemeBrushColor(ThemeID id, RGBAColor& color) override;
  void getThemeTextColor(ThemeID id, RGBAColor& color) override;

  // Gives the window the background of its enabled state and of that activation.
  void applyBackground(bool active);

 private:
  void initFont();

  MacOS_WindowWidget& owner_;
  PortDepth portDepth_;
};

}  // namespace Wexel
