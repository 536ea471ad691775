/*
 * Wraps a view from the host in a widget, or makes a script-drawn widget when there is no view.
 */
#include "ui/mac/controls/pictures/OS_CustomWidget.h"

#include "ui/mac/controls/pictures/OS_ScriptImplementedCustomWidget.h"

namespace Wexel {

std::unique_ptr<UIWidget> OS_CustomWidget::create(ElementBase& element, void* nativeHandle) {
  if (!nativeHandle) return std::make_unique<OS_ScriptImplementedCustomWidget>(element);
  // The handle is cast unchecked, so it must really be an HIViewRef.
  return std::make_unique<OS_CustomWidget>(element, static_cast<HIViewRef>(nativeHandle));
}

OS_CustomWidget::OS_CustomWidget(ElementBase& element, HIViewRef view)
    : MacOS_HIViewWidget(element) {
  attachControl(view, true);
  createGState(*this);
}

}  // namespace Wexel
