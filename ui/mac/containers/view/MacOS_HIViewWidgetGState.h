#pragma once

#include "ui/core/widget/UIWidgetGState.h"
#include "ui/mac/containers/support/Theme.h"

namespace Wexel {

class MacOS_HIViewWidget;

// The graphics state of a view's widget. Its themes all start unset, so they are the window's.
class MacOS_HIViewWidgetGState : public UIWidgetGState {
 public:
  explicit MacOS_HIViewWidgetGState(MacOS_HIViewWidget& widget);

  // Its own, or else the default one.
  UIFont* getFont() override;
  void setFont(UIFont* font) override;

  // The application's font for the type of the window. Throws kInternalError without one.
  UIFont& getDefaultFont();
  void applyDefaultFont() { setFont(&getDefaultFont()); }

  Extent measureText(const String& text, std::optional<double> wrapWidth = std::nullopt) override;
  void setBackgroundBrush(UIBrush* brush, bool enabled) override;
  void setForegroundPen(UIPen* pen, bool enabled) override;
  void getThemeBrushColor(ThemeID id, RGBAColor& color) override;
  void getThemeTextColor(ThemeID id, RGBAColor& color) override;

  // Makes the foreground the colour of the text that the control is about to draw. False leaves
  // that to the control.
  bool applyForeground(bool enabled, CGContextRef context);

  void traceColor(const char* label, const BrushSpec& spec);

 protected:
  // Gives the control the state's font.
  virtual void applyFont();

  MacOS_HIViewWidget& getViewWidget() const { return widget_; }

 private:
  MacOS_HIViewWidget& widget_;
  PortDepth portDepth_;
};

}  // namespace Wexel
