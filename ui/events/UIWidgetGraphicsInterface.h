#pragma once

#include "ui/core/widget/WidgetInterface.h"
#include "ui/events/BrushSpec.h"
#include "ui/events/UIImage.h"
#include "ui/events/UIPath.h"

namespace Wexel {

class UIFont;

// Draws into one widget, in its own coordinates, between `begin` and `end`. Operations may throw
// RuntimeError, but `end` and `restoreState` must not.
class UIWidgetGraphicsInterface : public WidgetInterface {
 public:
  static constexpr auto kID = WidgetInterfaceId::kGraphics;

  // Pairs `begin` with `end`.
  class Drawing {
   public:
    explicit Drawing(UIWidgetGraphicsInterface& graphics) : graphics_(graphics) {
      graphics.begin();
    }
    ~Drawing() { graphics_.end(); }
    Drawing(const Drawing&) = delete;

   private:
    UIWidgetGraphicsInterface& graphics_;
  };

  // Pairs `saveState` with `restoreState`.
  class SavedState {
   public:
    explicit SavedState(UIWidgetGraphicsInterface& graphics) : graphics_(graphics) {
      graphics.saveState();
    }
    ~SavedState() { graphics_.restoreState(); }
    SavedState(const SavedState&) = delete;

   private:
    UIWidgetGraphicsInterface& graphics_;
  };

  // They nest; only the outermost pair takes and returns the platform's context.
  virtual void begin() = 0;
  virtual void end() = 0;
  virtual void saveState() = 0;
  virtual void restoreState() = 0;

  virtual void strokePath(const PathSegments& segments, const PenSpec& pen) = 0;
  virtual void fillPath(const PathSegments& segments, const BrushSpec& brush) = 0;
  virtual void clearRect(const KtCore::Rect& rect) = 0;
  virtual void clipRect(const KtCore::Rect& rect) = 0;
  virtual void drawImage(UIImage& image, ImageState state, double x, double y, double width,
                         double height) = 0;

  // (x, y) is the top left corner of the text. `drawString` leaves out mnemonic markers.
  virtual void drawTextBox(const String& text, const PenSpec& pen, double x, double y,
                           const UIFont& font) = 0;
  virtual void drawString(const String& text, const PenSpec& pen, double x, double y,
                          const UIFont& font) = 0;
  virtual void drawFocusRing(const KtCore::Rect& rect) = 0;

  // Lets the native control draw its usual look.
  virtual void drawDefaultContent() = 0;
};

}  // namespace Wexel
