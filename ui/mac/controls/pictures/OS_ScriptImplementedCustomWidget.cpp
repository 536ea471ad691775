/*
 * Gives a script-drawn element a native control, chosen once by the element's type, and keeps its
 * image, flag and range. Setters store the new state before they ask for a redraw, so drawing
 * finds it current. A draw event goes to the base class first, and the stored image is the
 * fallback. Mouse events split by kind: a button's go on to the platform, the others are tracked
 * here.
 */
#include "ui/mac/controls/pictures/OS_ScriptImplementedCustomWidget.h"

#include "platform/carbon/StandardControls.h"
#include "ui/core/TextMeasuring.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/view/ContainerControl.h"

namespace Wexel {
namespace {

constexpr double kImageToTextGap = 5;
constexpr double kPadding = 10;

}  // namespace

// A type that matches neither name counts as a plain view.
OS_ScriptImplementedCustomWidget::Kind OS_ScriptImplementedCustomWidget::readKind(
    ElementBase& element) {
  const String type = element.getProperty(PropertyID::kType).getString();
  if (type == "customButton") return Kind::kButton;
  return type == "customBoundedValue" ? Kind::kBoundedValue : Kind::kView;
}

OS_ScriptImplementedCustomWidget::OS_ScriptImplementedCustomWidget(ElementBase& element)
    : MacOS_HIViewWidget(element), kind_(readKind(element)) {
  if (kind_ == Kind::kView) {
    attachControl(ContainerControl::instance().createView(), false);
    // The last argument lists features to clear: this view is not to take subviews.
    checkOSStatus(HIViewChangeFeatures(getControl(), 0, kHIViewFeatureAllowsSubviews));
  } else {
    ControlRef control = nullptr;
    checkOSStatus(CreateBevelButtonControl(nullptr, kControlBehaviorPushbutton, &control));
    attachControl(control, true);
  }
  installActionProc();
  auto& state = createGState(*this);
  // Only a button measures text, in getPreferredSize, so only it needs the default font.
  if (kind_ == Kind::kButton) state.applyDefaultFont();
}

Size OS_ScriptImplementedCustomWidget::getPreferredSize() {
  const Size image = picture_.getSize();
  // For a button with an image 16 wide and text 40 wide, the width is 16 + 10 + 40 + 5 = 71.
  // Without the image there is no gap, and it is 40 + 10 = 50.
  double width = image.width + kPadding;
  double height = image.height + kPadding;
  if (kind_ == Kind::kButton) {
    const Size text = measureTextControl(getElement(), {}, false);
    width += text.width + (image.width > 0 ? kImageToTextGap : 0);
    height += text.height;
  }
  return toWholeSize(width, height);
}

void OS_ScriptImplementedCustomWidget::setImage(UIImage* image) {
  picture_.set(image);
  redraw();
}

void OS_ScriptImplementedCustomWidget::setBoolValue(bool value) {
  boolValue_ = value;
  redraw();
}

void OS_ScriptImplementedCustomWidget::setValue(const RangeValue& range) {
  // std::exchange stores the new range and hands back the old one for the comparison, so an
  // "onChange" handler that reads the value already gets the new one.
  const bool changed = std::exchange(range_, range).value != range.value;
  redraw();
  if (changed) ignoreCode(callHandler("onChange"), kEventHappened);
}

OSStatus OS_ScriptImplementedCustomWidget::handleDraw(CarbonUIEvent& event) {
  const OSStatus status = MacOS_HIViewWidget::handleDraw(event);
  if (status != eventNotHandledErr || !picture_.get() || !isValid()) return status;
  return drawCustomImage(isActiveAndEnabled()) ? noErr : status;
}

bool OS_ScriptImplementedCustomWidget::drawCustomImage(bool active) {
  const MacOS_Graphics::Drawing drawing(getGraphics());
  const Size size = getSize();
  const Size image = picture_.getSize();
  // The background shows if the image falls short in either direction: an image of 100 by 20 in a
  // view of 80 by 40 still needs the fill. One that covers the view saves it.
  if (image.width < size.width || image.height < size.height) {
    BrushSpec background;
    getGState().resolveParentBackground(active, background);
    getGraphics().fillRect(Rect(0, 0, size.width, size.height), background);
  }
  // An image larger than the view gets a negative corner and sticks out equally on both sides: 120
  // in 100 starts at -10.
  const Position corner = {(size.width - image.width) / 2, (size.height - image.height) / 2};
  return picture_.draw(getGraphics(), imageStateFor(active), corner.x, corner.y);
}

// Only a button leaves the mouse to the platform; the others follow it themselves.
OSStatus OS_ScriptImplementedCustomWidget::handleMouseEvent(CarbonUIEvent& event) {
  const OSStatus status = defaultMouseHandling(event);
  if (kind_ == Kind::kButton || status != eventNotHandledErr) return status;
  if (event.getKind() == kEventMouseDown && isValid()) {
    // The event must carry the control's action before trackMouse receives it.
    checkOSStatus(SetEventParameter(event.getEventRef(), kEventParamControlAction,
                                    typeControlActionUPP, GetControlAction(getControl())));
    trackMouse(event, /*redrawing=*/true, /*fireClick=*/true);
  }
  // Other mouse events count as handled too. Otherwise the platform would go on to treat a bounded
  // value, which is a bevel button underneath, as a button.
  return noErr;
}

}  // namespace Wexel
