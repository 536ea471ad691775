#pragma once

#include "ui/mac/containers/panels/PanelBorder.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {

// The widget of a plain panel: a border with a title in its top line, around an inner view that
// holds the children. A panel without width or height is a separator.
class MacOS_PanelWidget : public MacOS_HIViewWidget {
 public:
  explicit MacOS_PanelWidget(ElementBase& element);

  // Over a view of the host's, which stays the host's and holds the children itself.
  MacOS_PanelWidget(ElementBase& element, HIViewRef hostView);

  HIViewRef getContentView() override { return innerView_ ? innerView_ : getControl(); }
  Size getPreferredSize() override;
  Size getFrameSize(Size contentSize) override;
  void setBounds(const Rect& bounds) override;
  String getJustify() override { return {}; }
  void setJustify(const String&) override {}
  String getText() override;
  void setText(const String& text) override;

 protected:
  void disposeControl(bool destroying) override;
  OSStatus handleDraw(CarbonUIEvent& event) override;

  // The mouse over the bare inner view is the panel's.
  OSStatus handleInterceptClick(CarbonUIEvent& event) override;

 private:
  static constexpr int32_t kBorderWidth = 2;

  void layoutTitle();
  void layoutContent();
  void drawBox(CGContextRef context, CGSize size);

  const PanelBorder& border_;
  HIViewRef innerView_ = nullptr;
  String title_;
  Rect titleRect_;
  int32_t topInset_ = kBorderWidth;  // Half the title's height, when there is a title.
};

}  // namespace Wexel
