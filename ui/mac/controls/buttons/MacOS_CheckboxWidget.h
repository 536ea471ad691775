#pragma once

#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {

// A check box. The control toggles itself; the widget tells the element and the script.
class MacOS_CheckboxWidget final : public MacOS_HIViewWidget {
 public:
  explicit MacOS_CheckboxWidget(ElementBase& element);

  Insets getInsets() override { return MacOS_getThemeButtonInsets(kThemeCheckBox); }
  void notify(const String& callback, const Array& args = {}) override;

 private:
  OSStatus handleHit(CarbonUIEvent& event, ControlPartCode part) override;
};

}  // namespace Wexel
