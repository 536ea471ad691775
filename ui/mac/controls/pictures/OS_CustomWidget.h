#pragma once

#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {

// The widget of a custom element whose view the host hands in. The view becomes the widget's own.
class OS_CustomWidget final : public MacOS_HIViewWidget {
 public:
  // Without a view, the element gets an OS_ScriptImplementedCustomWidget.
  static std::unique_ptr<UIWidget> create(ElementBase& element, void* nativeHandle);

  OS_CustomWidget(ElementBase& element, HIViewRef view);
};

}  // namespace Wexel
