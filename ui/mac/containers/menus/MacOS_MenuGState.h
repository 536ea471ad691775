#pragma once

#include "ui/core/widget/UIWidgetGState.h"

namespace Wexel {

// The graphics state of a menu or command, which knows the theme's colours of a full-colour screen.
class MacOS_MenuGState final : public UIWidgetGState {
 public:
  explicit MacOS_MenuGState(UIWidget& owner);

  void getThemeBrushColor(ThemeID id, RGBAColor& color) override;
  void getThemeTextColor(ThemeID id, RGBAColor& color) override;
};

}  // namespace Wexel
