/*
 * Shows a read-only, wrapped text inside a scroll view, which is the widget's outer view. The
 * preferred size adds the scroll bar's width to the text's, and setBounds takes it off again.
 */
#include "ui/mac/controls/text/MacOS_ScrollingTextWidget.h"

#include "ui/core/Text.h"
#include "ui/core/TextMeasuring.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {

MacOS_ScrollingTextWidget::MacOS_ScrollingTextWidget(ElementBase& element)
    : TextViewWidget(element) {
  HIViewRef scrollView = nullptr;
  checkOSStatus(HIScrollViewCreate(kHIScrollViewOptionsVertScroll, &scrollView));
  setOuterView(scrollView);
  createTextView(scrollView, kTXNReadOnlyMask | kTXNAlwaysWrapAtViewEdgeMask, false);
}

Size MacOS_ScrollingTextWidget::getPreferredSize() {
  const Size text = measureTextControl(getElement(), {}, true);
  return {text.width + MacOS_getThemeMetric(kThemeMetricScrollBarWidth), text.height};
}

void MacOS_ScrollingTextWidget::setBounds(const Rect& bounds) {
  placeView(getScrollView(), bounds);
  const double width = bounds.width() - MacOS_getThemeMetric(kThemeMetricScrollBarWidth);
  // The text view's bounds are relative to the scroll view: 200 wide with a bar of 15 leaves 185,
  // starting at 0.
  MacOS_HIViewWidget::setBounds({0, 0, width, bounds.height()});
  refreshScrollView(getScrollView());
}

void MacOS_ScrollingTextWidget::setTitle(const String& text) {
  getEngine().setText(stripMnemonics(text));
  refreshScrollView(getScrollView());
}

}  // namespace Wexel
