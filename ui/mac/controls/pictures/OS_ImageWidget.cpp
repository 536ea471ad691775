/*
 * Shows a picture in a user pane, beside an optional title. Setting an image tells the title how
 * much room the control wants, and drawing centres the picture in the rectangle that the title
 * leaves.
 */
#include "ui/mac/controls/pictures/OS_ImageWidget.h"

#include "ui/mac/containers/support/OSError.h"

namespace Wexel {

OS_ImageWidget::OS_ImageWidget(ElementBase& element) : TitledWidget(element, TitleMode::kOwnView) {
  ControlRef pane = nullptr;
  checkOSStatus(CreateUserPaneControl(getWindow(), nullptr, 0, &pane));
  attachControl(pane, true);
  createGState(*this);
  title().attach(*this);
}

Size OS_ImageWidget::getPreferredSize() {
  return getSizeWithTitle(picture_.get() ? picture_.getSize()
                                         : MacOS_HIViewWidget::getPreferredSize());
}

void OS_ImageWidget::setImage(UIImage* image) {
  picture_.set(image);
  // Without an image the size is 0 by 0, so a removed image also gives its room back.
  title().setControlSize(picture_.getSize().width, picture_.getSize().height);
  redraw();
}

OSStatus OS_ImageWidget::handleDraw(CarbonUIEvent& event) {
  const OSStatus status = MacOS_HIViewWidget::handleDraw(event);
  // The picture is drawn only if the base class left the event unhandled. Validity is tested after
  // that call, because it may have ended the widget.
  if (status != eventNotHandledErr || !isValid()) return status;
  return drawImageContent(isActiveAndEnabled()) ? noErr : eventNotHandledErr;
}

bool OS_ImageWidget::drawImageContent(bool active) {
  const MacOS_Graphics::Drawing drawing(getGraphics());
  const Rect area = title().getControlRect();
  // Outside a composited window nothing paints the parent behind this view, so the background is
  // filled in first.
  if (!isComposited()) {
    BrushSpec background;
    getGState().resolveParentBackground(active, background);
    getGraphics().fillRect({0, 0, area.width(), area.height()}, background);
  }
  return picture_.drawCentered(getGraphics(), imageStateFor(active), area.width(), area.height());
}

}  // namespace Wexel
