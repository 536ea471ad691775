#pragma once

#include "ui/core/TextMeasuring.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {

// A text that the user only reads. A single line is cut at its first line break, and shortened to
// the widget's width as the creation property "truncate" asks; a multiline text wraps.
class MacOS_StaticTextWidget final : public MacOS_HIViewWidget {
 public:
  // A text that scrolls, in a window that can do that, gets a MacOS_ScrollingTextWidget.
  static std::unique_ptr<UIWidget> create(ElementBase& element, void* nativeHandle);

  explicit MacOS_StaticTextWidget(ElementBase& element);

  Size getPreferredSize() override { return measureTextControl(getElement(), {}, multiline_); }
  void setBounds(const Rect& bounds) override;
  void setTitle(const String& text) override;
  void setJustify(const String& justify) override;
  bool canTakeFocus() override { return false; }

 private:
  class GState;

  void applyFontStyle();
  void setTextInControl();

  const bool multiline_;
  const Truncation truncation_;
  int16_t justification_ = teFlushDefault;
  String text_;  // Whole, and without mnemonic markers.
};

}  // namespace Wexel
