/*
 * Turns presses, drags, keys, wheel turns, input method text and clipboard commands into calls on
 * a TextBuffer, which holds the text and the selection. The view keeps what concerns its display,
 * such as the scroll offset and the margin, and decides whether the user may edit. Points from the
 * mouse pass through `positionAt`, which takes off the document's origin before the buffer looks
 * them up.
 */
#pragma once

#include <QTimer>

#include "platform/carbon/TextView.h"
#include "platform/carbon/controls/Control.h"
#include "platform/carbon/text/TextBuffer.h"

namespace carbon {

// The view that HITextViewCreate makes, and what its TXNObject names.
class TextEditor final : public Control {
 public:
  explicit TextEditor(TXNFrameOptions options);

  // After changing the buffer, call `refresh`.
  TextBuffer& buffer() { return buffer_; }

  // Catches up with a change of the text, the selection or the layout.
  void refresh();
  // Edits and caret keys end with this; a plain click and Select All end with `refresh` alone.
  void revealCaret();

  bool isWritable() const { return writable_; }
  void setWritable(bool writable) { writable_ = writable; }
  void setStyle(const QFont& font, const QColor& color);
  void setBackground(const QColor& color);
  void setJustification(TXNJustification justification);
  void setMargin(int margin);

  // Refuses concealed text. `cut` goes through it, and so refuses that too.
  OSStatus copy();
  OSStatus cut();
  OSStatus paste();

  QSize contentSize() const;
  int lineHeight() const;
  QPoint scrollOffset() const { return scroll_; }
  void scrollTo(QPoint offset);

  bool takesTextInput() const override { return writable_; }
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 private:
  ControlPartCode focusPart() const override;
  bool takesFocusOnClick() const override { return !displayOnly_; }
  // A display-only view answers kControlNoPart here, so a press on it is left alone.
  ControlPartCode hitTest(QPointF) const override { return focusPart(); }
  ControlPartCode track(ControlPartCode part, const MousePress& press) override;
  bool keyTyped(const KeyStroke& key) override;
  bool wheelMoved(EventMouseWheelAxis axis, int32_t delta) override;
  OSStatus handleStandardEvent(Event& event) override;
  void focusChanged(bool focused) override;
  void resized() override { layOut(); }
  void paint(QPainter& painter) override;

  void layOut();
  void paintCaret(QPainter& painter);

  // Where the document's origin lies in the view.
  QPointF documentOrigin() const;
  int positionAt(QPointF local) const { return buffer_.positionAt(local - documentOrigin()); }

  void dragSelection(QPointF position);
  bool moveByKey(const KeyStroke& key);
  void editByKey(const KeyStroke& key);
  OSStatus takeInputMethodText(Event& event);
  OSStatus obeyCommand(Event& event);

  TextBuffer buffer_;
  const bool wraps_;
  const bool displayOnly_;
  // Unlike `displayOnly_` this can change later. While it is false, typing, cut and paste are
  // refused, but selecting and copying still work.
  bool writable_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  int margin_ = 0;
  QColor textColor_;
  QColor background_;
  QPoint scroll_;
  bool caretLit_ = true;
  QTimer blink_;
};

}  // namespace carbon
