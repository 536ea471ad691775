/*
 * Measures and draws an optional image, and treats a missing one like one without area: nothing is
 * drawn and the answer is false.
 */
#include "ui/mac/controls/pictures/Picture.h"

#include "ui/mac/containers/drawing/MacOS_Graphics.h"

namespace Wexel {

Size Picture::getSize() const {
  if (!image_) return {};
  // The normal state's size serves for all states, so a disabled image is drawn in the same room.
  const auto [width, height] = image_->getSize(ImageState::kNormal);
  return {saturate(width), saturate(height)};
}

bool Picture::draw(MacOS_Graphics& graphics, ImageState state, double x, double y) const {
  if (isEmpty()) return false;
  graphics.drawImage(*image_, state, x, y, getSize().width, getSize().height);
  return true;
}

bool Picture::drawCentered(MacOS_Graphics& graphics, ImageState state, double width,
                           double height) const {
  return draw(graphics, state, (width - getSize().width) / 2, (height - getSize().height) / 2);
}

}  // namespace Wexel
