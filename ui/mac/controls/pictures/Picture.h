#pragma once

#include "ui/events/UIImage.h"

namespace Wexel {

class MacOS_Graphics;

// The image that a widget shows, if it has one.
class Picture {
 public:
  UIImage* get() const { return image_.get(); }
  void set(UIImage* image) { image_ = image; }

  // 0 by 0 without an image.
  Size getSize() const;
  bool isEmpty() const { return getSize().width == 0 || getSize().height == 0; }

  // Both draw at the image's own size, and answer whether there was anything to draw.
  bool draw(MacOS_Graphics& graphics, ImageState state, double x, double y) const;
  bool drawCentered(MacOS_Graphics& graphics, ImageState state, double width, double height) const;

 private:
  Ref<UIImage> image_;
};

inline ImageState imageStateFor(bool active) {
  return active ? ImageState::kNormal : ImageState::kDisabled;
}

}  // namespace Wexel
