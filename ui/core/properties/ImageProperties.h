#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// image, also named icon. It takes an image object, or whatever one can be made from.
class ImageProperties : public UIElementProperties {
 public:
  ImageProperties();
};

}  // namespace Wexel
