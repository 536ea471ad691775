/*
 * Shows a static text in a platform control, or picks the scrolling widget where one can work. The
 * text is kept whole in text_, and setTextInControl fits it to the width and font of the moment,
 * so it runs again when the title, the bounds or the font change.
 */
#include "ui/mac/controls/text/MacOS_StaticTextWidget.h"

#include "platform/carbon/StandardControls.h"
#include "ui/core/Text.h"
#include "ui/core/Values.h"
#include "ui/core/window/WindowElement.h"
#include "ui/mac/containers/drawing/MacOS_UIFont.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/controls/text/MacOS_ScrollingTextWidget.h"

namespace Wexel {
namespace {

Truncation readTruncation(const ElementBase& element) {
  const String word = textOrEmpty(element.getCreationProperty("truncate"));
  if (word == "end") return Truncation::kEnd;
  // A missing or unknown word turns truncation off.
  return word == "middle" ? Truncation::kMiddle : Truncation::kOff;
}

bool canScroll(ElementBase& element) {
  // The element's own widget is still to be made, so the window is found through the parent's. A
  // scroll view needs a composited window; without one the plain static text is used.
  const ElementBase* parent = element.getValidParent();
  return element.hasCreationFlag(CreationFlag::kScrolling) && parent && parent->getWidget() &&
         MacOS_isComposited(MacOS_getWidgetWindow(*parent->getWidget()));
}

}  // namespace

class MacOS_StaticTextWidget::GState final : public MacOS_HIViewWidgetGState {
 public:
  using MacOS_HIViewWidgetGState::MacOS_HIViewWidgetGState;

 private:
  void applyFont() override {
    auto& widget = static_cast<MacOS_StaticTextWidget&>(getViewWidget());
    widget.applyFontStyle();
    // Where the text is cut depends on the font, so it has to be fitted again.
    widget.setTextInControl();
  }
};

std::unique_ptr<UIWidget> MacOS_StaticTextWidget::create(ElementBase& element, void* nativeHandle) {
  return canScroll(element)
             ? createUnwrappedWidget<MacOS_ScrollingTextWidget>(element, nativeHandle)
             : createUnwrappedWidget<MacOS_StaticTextWidget>(element, nativeHandle);
}

MacOS_StaticTextWidget::MacOS_StaticTextWidget(ElementBase& element)
    : MacOS_HIViewWidget(element),
      multiline_(element.hasCreationFlag(CreationFlag::kMultiline | CreationFlag::kScrolling)),
      truncation_(readTruncation(element)) {
  ControlFontStyleRec style;
  setJustification(style, textOrEmpty(element.getProperty(PropertyID::kJustify)));
  justification_ = style.just;

  ControlRef control = nullptr;
  checkOSStatus(CreateStaticTextControl(nullptr, &style, &control));
  attachControl(control, true);
  checkOSStatus(SetControlData(control, kControlEntireControl, kControlStaticTextIsMultilineTag,
                               sizeof multiline_, &multiline_));
  // Comes last, as applyFont works on the attached control and on justification_.
  createGState<GState>(*this).applyDefaultFont();
}

void MacOS_StaticTextWidget::setBounds(const Rect& bounds) {
  MacOS_HIViewWidget::setBounds(bounds);
  setTextInControl();
}

void MacOS_StaticTextWidget::setTitle(const String& text) {
  text_ = stripMnemonics(text);
  setTextInControl();
}

void MacOS_StaticTextWidget::setJustify(const String& justify) {
  ControlFontStyleRec style;
  setJustification(style, justify);
  justification_ = style.just;
  applyFontStyle();
}

void MacOS_StaticTextWidget::applyFontStyle() {
  ControlFontStyleRec style = MacOS_UIFont::from(*getGState().getFont()).getControlFontStyle();
  // The style is built from the font alone, so the justification is added each time, with the flag
  // that makes the control heed it.
  style.flags |= kControlUseJustMask;
  style.just = justification_;
  checkOSStatus(SetControlFontStyle(getControl(), &style));
}

void MacOS_StaticTextWidget::setTextInControl() {
  const int32_t width = saturate(MacOS_getViewBounds(getControl()).size.width);
  // With no width yet there is nothing to fit; the text waits in text_ until setBounds comes here
  // again.
  if (width == 0) return;

  String shown = text_;
  // Only the copy is cut, so a control that grows wider shows more of the text again.
  if (!multiline_) {
    shown = truncateToWidth(shown.split("\r\n"), width, getElement(), *getGState().getFont(),
                            truncation_);
  }
  const CFStringHolder holder(shown);
  const CFStringRef text = holder.get();
  // The control takes the address and size of the reference, not of the characters, and the holder
  // keeps the string alive during the call.
  checkOSStatus(SetControlData(getControl(), kControlEntireControl, kControlStaticTextCFStringTag,
                               sizeof text, &text));
}

}  // namespace Wexel
