#pragma once

#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {

// A radio button. A click turns off the radio buttons next to it among its parent's children.
class MacOS_RadioButtonWidget final : public MacOS_HIViewWidget {
 public:
  explicit MacOS_RadioButtonWidget(ElementBase& element);

  Insets getInsets() override { return MacOS_getThemeButtonInsets(kThemeRadioButton); }
  void notify(const String& callback, const Array& args = {}) override;

 private:
  OSStatus handleHit(CarbonUIEvent& event, ControlPartCode part) override;

  // In the order of the parent's children.
  ElementList getOthersOfGroup();
};

}  // namespace Wexel
