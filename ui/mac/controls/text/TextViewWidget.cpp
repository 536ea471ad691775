/*
 * Runs a widget whose control is a text view, either made here inside a scroll view or adopted
 * from the host. The first way takes setOuterView and then createTextView, the second
 * adoptTextView alone; both end in startEngine, which makes the TextEngine that text, font and
 * colour changes go through. With an outer view, position and visibility are read from and set on
 * that view; without one, the base class takes over.
 */
#include "ui/mac/controls/text/TextViewWidget.h"

#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Views.h"

namespace Wexel {

class TextViewWidget::GState final : public MacOS_HIViewWidgetGState {
 public:
  using MacOS_HIViewWidgetGState::MacOS_HIViewWidgetGState;

 private:
  void applyFont() override {
    static_cast<TextViewWidget&>(getViewWidget()).getEngine().applyFont(*getFont());
  }
};

TextViewWidget::~TextViewWidget() { TextViewWidget::disposeControl(true); }

void TextViewWidget::setOuterView(HIViewRef outer) {
  // Asked before createTextView stores the scroll view, because getParentView answers that one
  // afterwards.
  const HIViewRef parent = getParentView();
  outerView_ = outer;
  checkOSStatus(HIViewAddSubview(parent, outer));
}

void TextViewWidget::createTextView(HIViewRef scrollView, TXNFrameOptions options, bool editable) {
  scrollView_ = scrollView;
  HIViewRef view = nullptr;
  checkOSStatus(HITextViewCreate(options, &view));
  attachControl(view, true);
  startEngine(editable);
}

void TextViewWidget::adoptTextView(HIViewRef view) {
  adoptControl(view);
  startEngine(true);
}

void TextViewWidget::startEngine(bool editable) {
  // The engine comes first, since GState::applyFont reaches for it.
  engine_.emplace(getControl(), editable);
  createGState<GState>(*this).applyDefaultFont();
}

// When the text view goes by itself, it is because the views around it do.
void TextViewWidget::disposeControl(bool destroying) {
  MacOS_HIViewWidget::disposeControl(destroying);
  if (destroying) DisposeControl(outerView_);
  outerView_ = scrollView_ = nullptr;
}

HIViewRef TextViewWidget::getParentView() {
  return scrollView_ ? scrollView_ : MacOS_HIViewWidget::getParentView();
}

void TextViewWidget::invalidate() {
  MacOS_HIViewWidget::invalidate();
  if (outerView_) HIViewSetVisible(outerView_, false);
}

void TextViewWidget::placeView(HIViewRef view, const Rect& frame) {
  // In a superview whose bounds start at (0, 20), a frame at (10, 5) is set at (10, 25); getBounds
  // takes the same origin off again.
  const HIPoint origin = MacOS_getViewBounds(HIViewGetSuperview(view)).origin;
  const HIRect placed = MacOS_toHIRect(movedBy(frame, origin.x, origin.y));
  checkOSStatus(HIViewSetFrame(view, &placed));
}

Rect TextViewWidget::getBounds() {
  if (!outerView_) return MacOS_HIViewWidget::getBounds();
  HIRect frame;
  checkOSStatus(HIViewGetFrame(outerView_, &frame));
  const HIPoint origin = MacOS_getViewBounds(HIViewGetSuperview(outerView_)).origin;
  return movedBy(MacOS_fromCGRect(frame), -origin.x, -origin.y);
}

Rect TextViewWidget::getWindowBounds() {
  if (outerView_) return MacOS_fromCGRect(MacOS_getBoundsInContent(outerView_));
  // An adopted view answers its text area grown on each side: with a metric of 3, (10, 10, 110,
  // 30) becomes (7, 7, 113, 33).
  const double outset = MacOS_getThemeMetric(kThemeMetricEditTextWhitespace);
  const Rect text = MacOS_HIViewWidget::getWindowBounds();
  return {text.left - outset, text.top - outset, text.right + outset, text.bottom + outset};
}

bool TextViewWidget::isVisible() {
  // Latent visibility is the view's own flag, which stays true while a parent is hidden.
  return outerView_ ? HIViewIsLatentlyVisible(outerView_) : MacOS_HIViewWidget::isVisible();
}

void TextViewWidget::setVisible(bool visible) {
  if (!outerView_) return MacOS_HIViewWidget::setVisible(visible);
  checkOSStatus(HIViewSetVisible(outerView_, visible));
}

// The frame and the scroll bar follow the text.
void TextViewWidget::setEnabled(bool enabled) {
  MacOS_HIViewWidget::setEnabled(enabled);
  if (outerView_) checkOSStatus(HIViewSetEnabled(outerView_, enabled));
}

OSStatus TextViewWidget::handleDraw(CarbonUIEvent& event) {
  const OSStatus status = MacOS_HIViewWidget::handleDraw(event);
  // eventNotHandledErr lets the text view's own drawing follow, so the colours are in place before
  // it.
  if (status == eventNotHandledErr && isValid()) {
    getEngine().applyColors(getGState(), isActiveAndEnabled());
  }
  return status;
}

}  // namespace Wexel
