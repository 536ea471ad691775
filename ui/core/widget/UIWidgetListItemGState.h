#pragma once

#include "ui/core/widget/UIWidgetGState.h"

namespace Wexel {

// The state of a list's item, which measures and looks colours up through its list.
class UIWidgetListItemGState : public UIWidgetGState {
 public:
  explicit UIWidgetListItemGState(UIWidget& item, ThemeID unsetTheme = 0)
      : UIWidgetGState(&item, unsetTheme) {}

  String getFontFamily() override { return getListState().getFontFamily(); }
  double getFontSize() override { return getListState().getFontSize(); }

  Extent measureText(const String& text, std::optional<double> wrapWidth = std::nullopt) override {
    return getListState().measureText(text, wrapWidth);
  }
  void getThemeBrushColor(ThemeID id, RGBAColor& color) override {
    getListState().getThemeBrushColor(id, color);
  }
  void getThemeTextColor(ThemeID id, RGBAColor& color) override {
    getListState().getThemeTextColor(id, color);
  }

 private:
  UIWidgetGState& getListState() const {
    UIWidgetGState* state = getParentState();
    return state ? *state : getPlaceholder();
  }
};

}  // namespace Wexel
