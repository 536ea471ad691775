#pragma once

#include "ui/mac/controls/ranges/ThumbWidget.h"

namespace Wexel {

// A click on an arrow moves by "stepdelta", and one beside the thumb by "jumpdelta", once.
class MacOS_ScrollbarWidget final : public ThumbWidget {
 public:
  explicit MacOS_ScrollbarWidget(ElementBase& element);

  bool canTakeFocus() override { return false; }

 private:
  OSStatus handleHit(CarbonUIEvent& event, ControlPartCode part) override;
  void scrollBy(double distance);
};

}  // namespace Wexel
