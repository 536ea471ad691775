#pragma once

#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {

// The widget of a group: transparent, unless it has a background brush.
class OS_GroupWidget : public MacOS_HIViewWidget {
 public:
  static std::unique_ptr<UIWidget> create(ElementBase& element, void* nativeHandle);

  // Over a view of the host's, which stays the host's, or else over a new one.
  OS_GroupWidget(ElementBase& element, HIViewRef hostView);

 protected:
  OSStatus handleDraw(CarbonUIEvent& event) override;
};

}  // namespace Wexel
