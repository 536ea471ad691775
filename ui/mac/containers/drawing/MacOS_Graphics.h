/*
 * Holds what a widget's drawing needs between the outermost `begin` and its `end`: the borrowed
 * context, the port's height and the nesting count. The widget must be set first, because `begin`
 * finds the drawing session through it. The private helpers turn brushes, pens and path segments
 * into state of the shared context.
 */
#pragma once

#include "platform/carbon/Types.h"
#include "ui/events/UIWidgetGraphicsInterface.h"

namespace Wexel {

class MacOS_DrawingSession;
class MacOS_HIViewWidget;

// Draws into the context of a view widget's drawing session. `begin` throws kInternalError while
// the widget has none, and so does all drawing outside `begin` and `end`.
class MacOS_Graphics final : public UIWidgetGraphicsInterface {
 public:
  // The widget is not owned. After a null, `begin` throws.
  void setWidget(MacOS_HIViewWidget* widget) { widget_ = widget; }

  void begin() override;
  void end() override;
  void saveState() override;
  void restoreState() override;

  void strokePath(const PathSegments& segments, const PenSpec& pen) override;
  void fillPath(const PathSegments& segments, const BrushSpec& brush) override;
  void fillRect(const Rect& rect, const BrushSpec& brush);
  void clearRect(const Rect& rect) override;
  void clipRect(const Rect& rect) override;
  void drawImage(UIImage& image, ImageState state, double x, double y, double width,
                 double height) override;
  void drawTextBox(const String& text, const PenSpec& pen, double x, double y,
                   const UIFont& font) override;
  void drawString(const String& text, const PenSpec& pen, double x, double y,
                  const UIFont& font) override;
  void drawFocusRing(const Rect& rect) override;
  void drawDefaultContent() override;

 private:
  MacOS_DrawingSession* getSession() const;
  CGContextRef getContext() const;
  void addPath(const PathSegments& segments);
  void setFill(const BrushSpec& brush);
  void setStroke(const PenSpec& pen);

  MacOS_HIViewWidget* widget_ = nullptr;
  // Borrowed from the session, and cleared by the outermost `end` before the session closes it.
  CGContextRef context_ = nullptr;
  // Measured by the outermost `begin`; `drawTextBox` turns the y axis over about it.
  float portHeight_ = 0;
  // Calls of `begin` still waiting for their `end`. The session is involved just when this leaves
  // zero or returns to it.
  int32_t nesting_ = 0;
};

}  // namespace Wexel
