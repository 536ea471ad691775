#include "ui/mac/containers/window/MacOS_WindowGState.h"

#include "platform/carbon/Windows.h"
#include "ui/core/WexelBase.h"
#include "ui/events/UIFont.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/window/MacOS_WindowWidget.h"

namespace Wexel {
namespace {

ByState<ThemeID> backgroundThemesOf(const String& type) {
  if (type == "dialog")
    return {kThemeBrushMovableModalBackground, kThemeBrushDialogBackgroundInactive};
  if (type == "palette")
    return {kThemeBrushUtilityWindowBackgroundActive, kThemeBrushUtilityWindowBackgroundInactive};
  return {kThemeBrushModelessDialogBackgroundActive, kThemeBrushModelessDialogBackgroundInactive};
}

}  // namespace

MacOS_WindowGState::MacOS_WindowGState(MacOS_WindowWidget& owner)
    : UIWidgetGState(&owner, kMacOS_NoTheme),
      owner_(owner),
      portDepth_(GetWindowPort(owner.getWindowRef())) {
  const auto [active, inactive] = backgroundThemesOf(owner.getElement().getTypeWord());
  setBackgroundThemes(active, inactive);
  setSelectedBackgroundThemes(active, inactive);
  setForegroundThemes(kThemeTextColorDialogActive, kThemeTextColorDialogInactive);
  setSelectedForegroundThemes(kThemeTextColorDialogActive, kThemeTextColorDialogInactive);
  applyBackground(IsWindowActive(owner.getWindowRef()));
  initFont();
}

void MacOS_WindowGState::initFont() {
  UIFont* font = WexelBase::require().getApplicationFont(owner_.getElement().getTypeWord());
  if (!font) throw RuntimeError(kInternalError);
  setFont(font);
}

UIWidgetGState::Extent MacOS_WindowGState::measureText(const String& text,
                                                       std::optional<double> wrapWidth) {
  Extent extent{wrapWidth.value_or(0), 0};
  getFont()->measureText(&owner_, text, extent.width, extent.height, wrapWidth.has_value());
  return extent;
}

void MacOS_WindowGState::setBackgroundBrush(UIBrush* brush, bool enabled) {
  UIWidgetGState::setBackgroundBrush(brush, enabled);
  if (enabled == owner_.isEnabled()) applyBackground(owner_.hasFocus());
}

void MacOS_WindowGState::setForegroundPen(UIPen* pen, bool enabled) {
  UIWidgetGState::setForegroundPen(pen, enabled);
  if (enabled == owner_.isEnabled()) applyBackground(owner_.hasFocus());
}

void MacOS_WindowGState::getThemeBrushColor(ThemeID id, RGBAColor& color) {
  color = portDepth_.getThemeBrushRGBA(id);
}

void MacOS_WindowGState::getThemeTextColor(ThemeID id, RGBAColor& color) {
  color = portDepth_.getThemeTextRGBA(id);
}

void MacOS_WindowGState::applyBackground(bool active) {
  const WindowRef window = owner_.getWindowRef();
  BrushSpec spec;
  if (!resolveBackground(owner_.isEnabled(), spec)) resolveBackground(active, spec);
  if (spec.themeId == kMacOS_NoTheme) {
    const RGBColor color = MacOS_toRGBColor(spec.color);
    checkOSStatus(SetWindowContentColor(window, &color));
  } else {
    checkOSStatus(SetThemeWindowBackground(window, static_cast<ThemeBrush>(spec.themeId)));
    checkOSStatus(SetThemeTextColorForWindow(window, active, portDepth_.depth, portDepth_.isColor));
  }
  owner_.redraw();
}

}  // namespace Wexel
