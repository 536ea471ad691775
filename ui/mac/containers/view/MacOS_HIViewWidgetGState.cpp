/*
 * Keeps the font, brush and pen of a view's widget and carries them over to its control. A font
 * goes to the control as soon as it is set, whereas a new brush or pen only asks for a redraw and
 * takes effect when the control draws. Text colours are applied while the control draws, through
 * applyForeground. Theme colours depend on the depth of the window's port, which is read once, at
 * construction.
 */
#include "ui/mac/containers/view/MacOS_HIViewWidgetGState.h"

#include "platform/carbon/QuickDraw.h"
#include "platform/carbon/Windows.h"
#include "ui/core/WexelBase.h"
#include "ui/core/window/WindowElement.h"
#include "ui/mac/containers/drawing/MacOS_UIFont.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {

// The widget must already be able to name its window, since the port's depth is taken from it
// here.
MacOS_HIViewWidgetGState::MacOS_HIViewWidgetGState(MacOS_HIViewWidget& widget)
    : UIWidgetGState(&widget, kMacOS_NoTheme),
      widget_(widget),
      portDepth_(GetWindowPort(widget.getWindow())) {}

UIFont* MacOS_HIViewWidgetGState::getFont() {
  UIFont* own = UIWidgetGState::getFont();
  return own ? own : &getDefaultFont();
}

// applyFont asks getFont instead of using the argument, so a state left without a font of its own
// gives the control the default one.
void MacOS_HIViewWidgetGState::setFont(UIFont* font) {
  UIWidgetGState::setFont(font);
  applyFont();
}

UIFont& MacOS_HIViewWidgetGState::getDefaultFont() {
  const WindowElement* window = widget_.getElement().getWindow();
  // An element outside a window asks with an empty type word.
  UIFont* font = WexelBase::require().getApplicationFont(window ? window->getTypeWord() : String());
  if (!font) throw RuntimeError(kInternalError);
  return *font;
}

void MacOS_HIViewWidgetGState::applyFont() {
  // getFont never yields null here, as the default font throws when missing. The cast requires
  // every font used with this state to be a MacOS_UIFont.
  const ControlFontStyleRec style = static_cast<MacOS_UIFont*>(getFont())->getControlFontStyle();
  checkOSStatus(SetControlFontStyle(widget_.getControl(), &style));
}

UIWidgetGState::Extent MacOS_HIViewWidgetGState::measureText(const String& text,
                                                             std::optional<double> wrapWidth) {
  // The width serves as both input and output: a wrap width of 200 starts the extent at 200 by 0
  // with wrapping on, and no wrap width starts it at 0 by 0 with wrapping off.
  Extent extent{wrapWidth.value_or(0), 0};
  getFont()->measureText(&widget_, text, extent.width, extent.height, wrapWidth.has_value());
  return extent;
}

// The brush is stored before the redraw, because a control without compositing draws right away
// and would still use the old one. The same goes for the pen below.
void MacOS_HIViewWidgetGState::setBackgroundBrush(UIBrush* brush, bool enabled) {
  UIWidgetGState::setBackgroundBrush(brush, enabled);
  widget_.redraw();
}

void MacOS_HIViewWidgetGState::setForegroundPen(UIPen* pen, bool enabled) {
  UIWidgetGState::setForegroundPen(pen, enabled);
  widget_.redraw();
}

void MacOS_HIViewWidgetGState::getThemeBrushColor(ThemeID id, RGBAColor& color) {
  color = portDepth_.getThemeBrushRGBA(id);
}

void MacOS_HIViewWidgetGState::getThemeTextColor(ThemeID id, RGBAColor& color) {
  color = portDepth_.getThemeTextRGBA(id);
}

bool MacOS_HIViewWidgetGState::applyForeground(bool enabled, CGContextRef context) {
  PenSpec spec;
  resolveForeground(enabled, spec);
  // The inactive dialog colour is left to the control.
  if (spec.themeId == kThemeTextColorDialogInactive) return false;

  if (spec.themeId == getUnsetTheme()) {
    const RGBColor color = MacOS_toRGBColor(spec.color);
    RGBForeColor(&color);
  } else {
    const auto theme = static_cast<ThemeTextColor>(spec.themeId);
    // A control may draw its text through QuickDraw or Core Graphics, so the theme colour is set
    // for both. One success is enough: if only the port accepts it, the result is still true.
    const OSStatus onPort = SetThemeTextColor(theme, portDepth_.depth, portDepth_.isColor);
    if (HIThemeSetTextFill(theme, context) != noErr && onPort != noErr) return false;
  }
  traceColor("Applied FG", spec);
  return true;
}

void MacOS_HIViewWidgetGState::traceColor(const char* label, const BrushSpec& spec) {
  // Checked first, so that drawing doesn't format a message when tracing is off.
  if (!WexelBase::require().isTracing(TraceMask::kFrameworkEvents)) return;
  const RGBAColor& color = spec.color;
  widget_.getElement().traceFrameworkEvent(
      spec.themeId == getUnsetTheme()
          ? String::print("%s RGB color %f %f %f", label, color.red, color.green, color.blue)
          : String::print("%s color theme %d", label, spec.themeId));
}

}  // namespace Wexel
