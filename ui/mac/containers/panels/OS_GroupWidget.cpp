#include "ui/mac/containers/panels/OS_GroupWidget.h"

#include "ui/mac/containers/view/ContainerControl.h"

namespace Wexel {

std::unique_ptr<UIWidget> OS_GroupWidget::create(ElementBase& element, void* nativeHandle) {
  return std::make_unique<OS_GroupWidget>(element, static_cast<HIViewRef>(nativeHandle));
}

OS_GroupWidget::OS_GroupWidget(ElementBase& element, HIViewRef hostView)
    : MacOS_HIViewWidget(element) {
  setOwnsNativeHandle(!hostView);
  attachControl(hostView ? hostView : ContainerControl::instance().createView(), false);
  createGState(*this);
}

OSStatus OS_GroupWidget::handleDraw(CarbonUIEvent& event) {
  const OSStatus status = MacOS_HIViewWidget::handleDraw(event);
  if (status != eventNotHandledErr) return status;

  BrushSpec background;
  if (!getGState().resolveBackground(isActiveAndEnabled(), background) && isComposited())
    return eventNotHandledErr;
  const UIWidgetGraphicsInterface::Drawing drawing(getGraphics());
  fillBackground(background);
  return noErr;
}

}  // namespace Wexel
