#include "ui/mac/controls/buttons/OS_IconButtonWidget.h"

#include "platform/carbon/StandardControls.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {
namespace {

// Of a button with neither image nor title.
constexpr Size kEmptyButtonSize = {25, 25};
constexpr Size kEmptyToolButtonSize = {24, 20};

constexpr double kFocusRingInset = 4;

}  // namespace

OS_IconButtonWidget::OS_IconButtonWidget(ElementBase& element)
    : TitledWidget(element, TitleMode::kDrawnByOwner),
      isToolButton_(element.getCreationProperty("style").getString() == "toolbutton"),
      toggles_(element.getCreationProperty("toggle").getBool()) {
  ControlRef control = nullptr;
  checkOSStatus(CreateBevelButtonControl(
      getWindow(), toggles_ ? kControlBehaviorToggles : kControlBehaviorPushbutton, &control));
  attachControl(control, true);
  installActionProc();
  createGState(*this).applyDefaultFont();
  title().attach(*this);
}

Size OS_IconButtonWidget::getPreferredSize() {
  if (picture_.get() || title().hasTitle()) return getSizeWithTitle(picture_.getSize());
  return getSizeWithTitle(isToolButton_ ? kEmptyToolButtonSize : kEmptyButtonSize);
}

void OS_IconButtonWidget::setBounds(const Rect& bounds) {
  title().setBounds(bounds);
  MacOS_HIViewWidget::setBounds(bounds);
}

void OS_IconButtonWidget::setImage(UIImage* image) {
  picture_.set(image);
  title().setControlSize(picture_.getSize().width, picture_.getSize().height);
  redraw();
}

void OS_IconButtonWidget::setBoolValue(bool checked) {
  checked_ = checked;
  MacOS_HIViewWidget::setBoolValue(checked);
}

OSStatus OS_IconButtonWidget::handleHit(CarbonUIEvent& event, ControlPartCode part) {
  if (toggles_) {
    setBoolValue(!checked_);
    propertyChanged(PropertyID::kValue);
  }
  return MacOS_HIViewWidget::handleHit(event, part);
}

OSStatus OS_IconButtonWidget::handleTrackingArea(CarbonUIEvent& event) {
  const std::pair before(isMouseInside(), isMousePressed());
  const OSStatus status = MacOS_HIViewWidget::handleTrackingArea(event);
  if (isValid() && before != std::pair(isMouseInside(), isMousePressed())) redraw();
  return status;
}

OSStatus OS_IconButtonWidget::handleDraw(CarbonUIEvent& event) {
  const OSStatus status = MacOS_HIViewWidget::handleDraw(event);
  if (status != eventNotHandledErr || !isValid()) return status;
  return drawIconButton() ? noErr : eventNotHandledErr;
}

// A pressed tool button shows the state that it is about to take.
bool OS_IconButtonWidget::looksSelected() const {
  if (!toggles_) return isPressed();
  return isToolButton_ && isPressed() ? !checked_ : checked_;
}

ImageState OS_IconButtonWidget::getImageState() const {
  if (!isActiveAndEnabled()) return ImageState::kDisabled;
  if (isPressed()) return ImageState::kPressed;
  return isMouseInside() ? ImageState::kRollover : ImageState::kNormal;
}

bool OS_IconButtonWidget::drawIconButton() {
  MacOS_Graphics& graphics = getGraphics();
  const MacOS_Graphics::Drawing drawing(graphics);
  const bool active = isActiveAndEnabled();
  const auto [width, height] = getSize();

  if (looksSelected() || !isToolButton_) {
    graphics.drawDefaultContent();
  } else {
    BrushSpec background;
    getGState().resolveBackground(active, background);
    graphics.fillRect(Rect(0, 0, width, height), background);
  }

  const Rect titleRect = title().getTitleRect();
  const bool hasTitle = titleRect.width() > 0;
  if (hasTitle) {
    const Rect imageRect = title().getControlRect();
    picture_.draw(graphics, getImageState(), imageRect.left, imageRect.top);
    title().drawTitle(titleRect.left, titleRect.top, active);
  } else {
    picture_.drawCentered(graphics, getImageState(), width, height);
  }

  if (isToolButton_ && hasFocus()) {
    graphics.drawFocusRing(
        {kFocusRingInset, kFocusRingInset, width - kFocusRingInset, height - kFocusRingInset});
  }
  return hasTitle || !picture_.isEmpty();
}

}  // namespace Wexel
