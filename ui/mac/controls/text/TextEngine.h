#pragma once

#include <optional>

#include "platform/carbon/TextView.h"
#include "ui/core/widget/UIWidget.h"
#include "ui/events/BrushSpec.h"

namespace Wexel {

class UIFont;

// The text behind a text view, in the toolkit's terms. Its operations also change a text that the
// user may not; they throw when the view has gone.
class TextEngine {
 public:
  TextEngine(HIViewRef view, bool editable);

  TXNObject getTXNObject() const { return object_; }
  bool isEditable() const { return editable_; }

  // Empty when it cannot be read.
  String getText() const;
  void setText(const String& text);

  UIWidget::TextRange getSelection() const;
  void setSelection(UIWidget::TextRange range);
  void selectAll() { setSelection({0, kTXNEndOffset}); }
  void moveCaretToEnd() { setSelection({kTXNEndOffset, kTXNEndOffset}); }
  void collapseSelection();

  // Anything but "left", "center" and "right" gives the default.
  void setJustify(const String& justify);

  // The font comes in black, until the colours are applied again.
  void applyFont(const UIFont& font);

  // Does nothing while the state's colours are those it gave the view last.
  void applyColors(UIWidgetGState& state, bool active);

  // How often the text has changed since the count was cleared; 0 when that cannot be read.
  uint32_t getChangeCount() const;
  void clearChangeCount();

 private:
  class WritableScope;

  HIViewRef view_;
  TXNObject object_;
  bool editable_;
  std::optional<BrushSpec> appliedBackground_;
  std::optional<BrushSpec> appliedForeground_;
};

// Has a scroll view look at its text view again.
void refreshScrollView(HIViewRef scrollView);

}  // namespace Wexel
