#pragma once

#include "ui/core/widget/UIWidgetGState.h"
#include "ui/events/UIWidgetGraphicsInterface.h"

namespace Wexel {

// Has the application's dialog font by default. The colour of theme N is N/10 in red for a brush,
// and in green for text.
class MemoryGState final : public UIWidgetGState {
 public:
  explicit MemoryGState(UIWidget& widget) : UIWidgetGState(&widget) {}

  UIFont* getFont() override;
  Extent measureText(const String& text, std::optional<double> wrapWidth) override;
  void getThemeBrushColor(ThemeID id, RGBAColor& color) override { color = {id / 10.0f, 0, 0, 1}; }
  void getThemeTextColor(ThemeID id, RGBAColor& color) override { color = {0, id / 10.0f, 0, 1}; }
};

// Draws by writing down what it was asked for, such as "fillPath 2" for a path of two segments.
class MemoryGraphics final : public UIWidgetGraphicsInterface {
 public:
  Array takeLog() { return std::exchange(log_, {}); }

  void begin() override {}
  void end() override {}
  void saveState() override {}
  void restoreState() override {}
  void strokePath(const PathSegments& path, const PenSpec&) override {
    write("strokePath %d", path.size());
  }
  void fillPath(const PathSegments& path, const BrushSpec&) override {
    write("fillPath %d", path.size());
  }
  void clearRect(const Rect&) override { write("clearRect"); }
  void clipRect(const Rect&) override { write("clipRect"); }
  void drawImage(UIImage&, ImageState, double x, double y, double width, double height) override {
    write("drawImage %g %g %g %g", x, y, width, height);
  }
  void drawTextBox(const String& text, const PenSpec&, double x, double y, const UIFont&) override {
    write("drawTextBox %ls %g %g", text, x, y);
  }
  void drawString(const String& text, const PenSpec&, double x, double y, const UIFont&) override {
    write("drawString %ls %g %g", text, x, y);
  }
  void drawFocusRing(const Rect&) override { write("drawFocusRing"); }
  void drawDefaultContent() override { write("drawDefaultContent"); }

 private:
  void write(std::string_view format, const auto&... args) {
    log_.push(String::print(format, args...));
  }

  Array log_;
};

}  // namespace Wexel
