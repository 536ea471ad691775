#include "ui/mac/containers/panels/MacOS_PanelWidget.h"

#include "ui/core/Text.h"
#include "ui/elements/panels/PanelElement.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/view/ContainerControl.h"
#include "ui/mac/containers/view/MacOS_DrawingSession.h"

namespace Wexel {
namespace {

constexpr int32_t kTitleLeft = 17;
constexpr int32_t kRoomBesideTitle = 36;
constexpr int32_t kTitleGap = 3;

// The panel draws its title itself, so the view needs no font.
class MacOS_PanelWidgetGState final : public MacOS_HIViewWidgetGState {
 public:
  using MacOS_HIViewWidgetGState::MacOS_HIViewWidgetGState;

 private:
  void applyFont() override { getViewWidget().redraw(); }
};

}  // namespace

MacOS_PanelWidget::MacOS_PanelWidget(ElementBase& element)
    : MacOS_HIViewWidget(element),
      border_(PanelBorder::named(element.getCreationProperty("borderStyle").getString())) {
  ContainerControl& views = ContainerControl::instance();
  attachControl(views.createView(kControlHasSpecialBackground), false);
  innerView_ = views.createView(kControlHasSpecialBackground);
  checkOSStatus(HIViewAddSubview(getControl(), innerView_));
  checkOSStatus(HIViewSetVisible(innerView_, true));
  createGState<MacOS_PanelWidgetGState>(*this).applyDefaultFont();
}

MacOS_PanelWidget::MacOS_PanelWidget(ElementBase& element, HIViewRef hostView)
    : MacOS_HIViewWidget(element), border_(PanelBorder::named("black")) {
  setOwnsNativeHandle(false);
  attachControl(hostView, true);
  createGState<MacOS_PanelWidgetGState>(*this);
}

// The inner view goes with the outer one.
void MacOS_PanelWidget::disposeControl(bool destroying) {
  innerView_ = nullptr;
  MacOS_HIViewWidget::disposeControl(destroying);
}

Size MacOS_PanelWidget::getPreferredSize() {
  if (title_.empty()) return {};
  return toWholeSize(titleRect_.width() + kRoomBesideTitle, 2 * topInset_);
}

Size MacOS_PanelWidget::getFrameSize(Size contentSize) {
  if (!ownsNativeHandle()) return contentSize;
  return toWholeSize(contentSize.width + 2.0 * kBorderWidth,
                     contentSize.height + 1.0 * topInset_ + kBorderWidth);
}

void MacOS_PanelWidget::setBounds(const Rect& bounds) {
  Rect visible = bounds;
  if (visible.width() == 0) visible.right += kBorderWidth;
  if (visible.height() == 0) visible.bottom += kBorderWidth;
  MacOS_HIViewWidget::setBounds(visible);
  if (!ownsNativeHandle()) return;
  layoutTitle();
  layoutContent();
}

String MacOS_PanelWidget::getText() {
  return ownsNativeHandle() ? title_ : MacOS_HIViewWidget::getText();
}

void MacOS_PanelWidget::setText(const String& text) {
  if (!ownsNativeHandle()) return MacOS_HIViewWidget::setText(text);
  title_ = stripMnemonics(text);
  layoutTitle();
  layoutContent();
  redraw();
}

void MacOS_PanelWidget::layoutTitle() {
  titleRect_ = {};
  topInset_ = kBorderWidth;
  if (title_.empty()) return;
  const auto [width, height] = getGState().measureText(title_);
  titleRect_ = {kTitleLeft, 0, kTitleLeft + width, height};
  topInset_ = saturate((getGState().measureText("Xy").height + 1) / 2);
}

void MacOS_PanelWidget::layoutContent() {
  if (!hasCachedBounds()) return;
  const Rect own = MacOS_fromCGRect(MacOS_getViewBounds(getControl()));
  Rect content(own.left, own.top, own.right - kBorderWidth, own.bottom - kBorderWidth);
  auto* panel = dynamic_cast<PanelElement*>(&getElement());
  if (!panel || !panel->usesOldPanelCoordinates()) {
    content.left += kBorderWidth;
    content.top += topInset_;
  }
  const HIRect frame = MacOS_toHIRect(content);
  checkOSStatus(HIViewSetFrame(innerView_, &frame));
}

OSStatus MacOS_PanelWidget::handleInterceptClick(CarbonUIEvent& event) {
  const auto mouse =
      MacOS_getEventParameter<EventRef>(event.getEventRef(), kEventParamEventRef, typeEventRef);
  const auto where =
      MacOS_getEventParameter<HIPoint>(mouse, kEventParamWindowMouseLocation, typeHIPoint);
  return innerView_ && FindControlUnderMouse(where, getWindow()) == innerView_ ? noErr
                                                                               : eventNotHandledErr;
}

OSStatus MacOS_PanelWidget::handleDraw(CarbonUIEvent& event) {
  const OSStatus status = MacOS_HIViewWidget::handleDraw(event);
  if (status != eventNotHandledErr) return status;

  const UIWidgetGraphicsInterface::Drawing drawing(getGraphics());
  const MacOS_DrawingSession::Context context(*getDrawingSession());
  const CGSize size = MacOS_getViewBounds(getControl()).size;
  if (size.width <= kBorderWidth || size.height <= kBorderWidth) {
    border_.drawSeparator(context.get(), size);
  } else {
    drawBox(context.get(), size);
  }
  return noErr;
}

void MacOS_PanelWidget::drawBox(CGContextRef context, CGSize size) {
  const bool enabled = isActiveAndEnabled();
  if (BrushSpec spec; getGState().resolveBackground(enabled, spec) || !isComposited())
    fillBackground(spec);
  if (title_.empty()) return border_.drawBox(context, {{}, size}, 0, 0);

  PenSpec pen;
  getGState().resolveForeground(enabled, pen);
  getGraphics().drawTextBox(title_, pen, titleRect_.left, titleRect_.top, *getGState().getFont());
  border_.drawBox(context, MacOS_toCGRect(Rect(0, topInset_ - 1, size.width, size.height)),
                  titleRect_.left - kTitleGap, titleRect_.right + kTitleGap);
}

}  // namespace Wexel
