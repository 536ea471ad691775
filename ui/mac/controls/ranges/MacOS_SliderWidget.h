#pragma once

#include "ui/mac/controls/ranges/ThumbWidget.h"

namespace Wexel {

// Throws kInternalError for an element that asks for the toolkit's own look.
class MacOS_SliderWidget final : public ThumbWidget {
 public:
  explicit MacOS_SliderWidget(ElementBase& element);

 private:
  OSStatus handleHit(CarbonUIEvent& event, ControlPartCode part) override;
};

}  // namespace Wexel
