#pragma once

#include "ui/mac/controls/TitledWidget.h"
#include "ui/mac/controls/pictures/Picture.h"

namespace Wexel {

// Shows an image at its own size, in the middle of the room that the title leaves.
class OS_ImageWidget final : public TitledWidget {
 public:
  explicit OS_ImageWidget(ElementBase& element);

  Size getPreferredSize() override;
  Rect getBounds() override { return title().getBounds(); }
  void setBounds(const Rect& bounds) override { title().setBounds(bounds); }
  void setImage(UIImage* image) override;

 private:
  OSStatus handleDraw(CarbonUIEvent& event) override;
  bool drawImageContent(bool active);

  Picture picture_;
};

}  // namespace Wexel
