#pragma once

#include "ui/mac/controls/TitledWidget.h"
#include "ui/mac/controls/pictures/Picture.h"

namespace Wexel {

// A button with an image and a title, which stays pressed with the creation property "toggle". In
// the "toolbutton" style it is flat until it is pressed or checked.
class OS_IconButtonWidget final : public TitledWidget {
 public:
  explicit OS_IconButtonWidget(ElementBase& element);

  Size getPreferredSize() override;
  Insets getInsets() override { return MacOS_getThemeButtonInsets(kThemeLargeBevelButton); }
  void setBounds(const Rect& bounds) override;
  UIImage* getImage() override { return picture_.get(); }
  void setImage(UIImage* image) override;
  bool getBoolValue() override { return checked_; }
  void setBoolValue(bool checked) override;

 private:
  OSStatus handleHit(CarbonUIEvent& event, ControlPartCode part) override;
  OSStatus handleTrackingArea(CarbonUIEvent& event) override;
  OSStatus handleDraw(CarbonUIEvent& event) override;

  bool isPressed() const { return isMouseInside() && isMousePressed(); }
  bool looksSelected() const;
  ImageState getImageState() const;

  // Answers whether there was an image or a title to draw.
  bool drawIconButton();

  const bool isToolButton_;
  const bool toggles_;
  bool checked_ = false;
  Picture picture_;
};

}  // namespace Wexel
