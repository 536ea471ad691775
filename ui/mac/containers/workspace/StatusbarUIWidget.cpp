#include "ui/mac/containers/workspace/StatusbarUIWidget.h"

#include "ui/events/UIBrush.h"
#include "ui/events/UIPen.h"

using namespace Wexel;

StatusbarUIWidgetGState::StatusbarUIWidgetGState(StatusbarUIWidget& widget)
    : UIWidgetGState(&widget) {}

UIBrush* StatusbarUIWidgetGState::getBackgroundBrush(bool enabled) {
  UIBrush* own = brushes_[enabled].get();
  return own ? own : paints_.getBackgroundBrush();
}

void StatusbarUIWidgetGState::setBackgroundBrush(UIBrush* brush, bool enabled) {
  brushes_[enabled] = brush;
  if (UIWidgetGState* peer = getPeer()) peer->setBackgroundBrush(brush, enabled);
}

UIPen* StatusbarUIWidgetGState::getForegroundPen(bool enabled) {
  UIPen* own = pens_[enabled].get();
  return own ? own : paints_.getForegroundPen();
}

void StatusbarUIWidgetGState::setForegroundPen(UIPen* pen, bool enabled) {
  pens_[enabled] = pen;
  if (UIWidgetGState* peer = getPeer()) peer->setForegroundPen(pen, enabled);
}

void StatusbarUIWidgetGState::getThemeBrushColor(ThemeID id, RGBAColor& color) {
  if (UIWidgetGState* peer = getPeer()) peer->getThemeBrushColor(id, color);
}

void StatusbarUIWidgetGState::getThemeTextColor(ThemeID id, RGBAColor& color) {
  if (UIWidgetGState* peer = getPeer()) peer->getThemeTextColor(id, color);
}

StatusbarUIWidget::StatusbarUIWidget(ElementBase& element) : UIWidget(element), gstate_(*this) {}

StatusbarUIWidget::~StatusbarUIWidget() = default;
