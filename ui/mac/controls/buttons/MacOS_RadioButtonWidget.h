#pragma once

#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {

// A radio button. A click hands the control's new value to the element, whose value turns off the
// radio buttons next to it among its parent's children.
class MacOS_RadioButtonWidget final : public MacOS_HIViewWidget {
 public:
  explicit MacOS_RadioButtonWidget(ElementBase& element);

  Insets getInsets() override { return MacOS_getThemeButtonInsets(kThemeRadioButton); }
  void notify(const String& callback, const Array& args = {}) override;

 private:
  OSStatus handleHit(CarbonUIEvent& event, ControlPartCode part) override;
};

}  // namespace Wexel
