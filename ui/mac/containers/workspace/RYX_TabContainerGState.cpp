/*
 * Supplies the font, text measurement, background brushes and foreground pens of a tab widget.
 * Getters prefer what the style holds and fall back to `paints_`; setters store through the base
 * class and then have the widget redrawn.
 */
#include "ui/mac/containers/workspace/RYX_TabContainerGState.h"

#include "ui/core/WexelBase.h"
#include "ui/core/window/WindowElement.h"
#include "ui/events/UIFont.h"
#include "ui/mac/containers/support/Theme.h"
#include "ui/mac/containers/workspace/RYX_SuiteGuard.h"
#include "ui/mac/containers/workspace/RYX_TabContainerWidget.h"

namespace Wexel {

RYX_TabContainerGState::RYX_TabContainerGState(RYX_TabContainerWidget& widget)
    : UIWidgetGState(&widget, kMacOS_NoTheme), widget_(widget) {
  const WindowElement* window = widget.getElement().getWindow(true);
  UIFont* font = window ? WexelBase::require().getApplicationFont(window->getTypeWord()) : nullptr;
  if (!font) throw RuntimeError(kInternalError);
  setFont(font);
  // The entry is looked up but not called; a library without it makes the construction fail.
  RYX_SuiteGuard().require(&RYX_Suite::getThemeColour);
}

UIWidgetGState::Extent RYX_TabContainerGState::measureText(const String& text,
                                                           std::optional<double> wrapWidth) {
  // A wrap width of 200 starts the extent at {200, 0} with the last argument true. Without one it
  // starts at {0, 0} with false, which tells "no wrapping" from a width of 0.
  Extent extent{wrapWidth.value_or(0), 0};
  getFont()->measureText(&widget_, text, extent.width, extent.height, wrapWidth.has_value());
  return extent;
}

UIBrush* RYX_TabContainerGState::getBackgroundBrush(bool enabled) {
  const auto& brushes = getStyle().brushes;
  UIBrush* own = (enabled ? brushes.enabled : brushes.disabled).get();
  // The two states do not stand in for each other: a style with only an enabled brush gets the one
  // from `paints_` while disabled.
  return own ? own : paints_.getBackgroundBrush();
}

void RYX_TabContainerGState::setBackgroundBrush(UIBrush* brush, bool enabled) {
  UIWidgetGState::setBackgroundBrush(brush, enabled);
  widget_.setNeedsDisplay();
}

UIPen* RYX_TabContainerGState::getForegroundPen(bool enabled) {
  const auto& pens = getStyle().pens;
  UIPen* own = (enabled ? pens.enabled : pens.disabled).get();
  return own ? own : paints_.getForegroundPen();
}

void RYX_TabContainerGState::setForegroundPen(UIPen* pen, bool enabled) {
  UIWidgetGState::setForegroundPen(pen, enabled);
  widget_.setNeedsDisplay();
}

}  // namespace Wexel
