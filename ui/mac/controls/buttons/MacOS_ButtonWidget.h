#pragma once

#include "ui/core/widget/UIWidgetButtonInterface.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {

// A push button. Throws kInternalError for an element that asks for the toolkit's own look, which
// only a host's widget creator can give it.
class MacOS_ButtonWidget final : public MacOS_HIViewWidget, private UIWidgetButtonInterface {
 public:
  explicit MacOS_ButtonWidget(ElementBase& element);

  WidgetInterface* getInterface(WidgetInterfaceId id) override;
  Size getMinimumSize() override;
  Size getPreferredSize() override;
  Insets getInsets() override;

 private:
  bool isCancel() override { return isCancel_; }
  void setCancel(bool isCancel) override { isCancel_ = isCancel; }
  bool isDefault() override { return isDefault_; }

  // A new default button also takes the focus.
  void setDefault(bool isDefault) override;

  OSStatus handleHit(CarbonUIEvent& event, ControlPartCode part) override;

  bool isCancel_ = false;
  bool isDefault_ = false;
};

}  // namespace Wexel
