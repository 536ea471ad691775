#pragma once

#include "ui/core/widget/UIWidget.h"
#include "ui/core/widget/UIWidgetGState.h"
#include "ui/mac/containers/workspace/RYX_ThemePaints.h"

class StatusbarUIWidget;

// The colours of a document's status bar: what scripts set, or else those of the widget library's
// theme. What scripts set also goes on to the group's own state.
class StatusbarUIWidgetGState final : public Wexel::UIWidgetGState {
 public:
  explicit StatusbarUIWidgetGState(StatusbarUIWidget& widget);

  Wexel::UIBrush* getBackgroundBrush(bool enabled) override;
  void setBackgroundBrush(Wexel::UIBrush* brush, bool enabled) override;
  Wexel::UIPen* getForegroundPen(bool enabled) override;
  void setForegroundPen(Wexel::UIPen* pen, bool enabled) override;
  void getThemeBrushColor(Wexel::ThemeID id, Wexel::RGBAColor& color) override;
  void getThemeTextColor(Wexel::ThemeID id, Wexel::RGBAColor& color) override;

 private:
  Wexel::ByState<Wexel::Ref<Wexel::UIBrush>> brushes_;
  Wexel::ByState<Wexel::Ref<Wexel::UIPen>> pens_;
  Wexel::RYX_ThemePaints paints_;
};

// Wraps the widget of the "group" that a document shows as its status bar, so that the group takes
// its colours from the widget library.
class StatusbarUIWidget final : public Wexel::UIWidget {
 public:
  explicit StatusbarUIWidget(Wexel::ElementBase& element);
  ~StatusbarUIWidget() override;

  Wexel::UIWidgetGState& getGState() override { return gstate_; }

 private:
  StatusbarUIWidgetGState gstate_;
};
