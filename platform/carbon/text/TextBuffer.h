#pragma once

#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

namespace carbon {

// A text with its selection and layout. The document holds what is shown: a unit for each unit of
// the text, so that both count alike, but not always the same one.
class TextBuffer {
 public:
  explicit TextBuffer(bool singleLine);

  bool isSingleLine() const { return singleLine_; }
  const QString& text() const { return text_; }
  QString selectedText() const;

  // These leave the caret behind the new text, and count a change if there was one.
  void setText(const QString& text);
  void replaceSelection(const QString& text);

  // Removes the selection, or else the character next to the caret.
  void erase(bool forward);

  uint32_t changeCount() const { return changeCount_; }
  void clearChangeCount() { changeCount_ = 0; }

  bool isConcealed() const { return echo_.has_value(); }
  void conceal(QChar echo);

  const QTextCursor& cursor() const { return cursor_; }
  void select(int anchor, int caret);
  void selectAll() { select(0, length()); }
  void selectAround(int position, QTextCursor::SelectionType unit);
  void move(QTextCursor::MoveOperation operation, bool extend, int count = 1);

  // What an input method is composing; shown at the caret, but no part of the text.
  void setPreedit(const QString& text);

  QTextDocument& document() { return document_; }
  const QTextDocument& document() const { return document_; }

  // Both in the document's coordinates.
  QRectF caretRect() const;
  int positionAt(QPointF point) const;

 private:
  int length() const { return static_cast<int>(text_.size()); }
  QString displayed(QString text) const;
  bool splitsPair(int position) const;

  const bool singleLine_;
  QString text_;
  std::optional<QChar> echo_;
  uint32_t changeCount_ = 0;
  QTextDocument document_;
  QTextCursor cursor_;
};

}  // namespace carbon
