/*
 * Edits a text that is kept twice: text_ holds the real characters, the document what is shown for
 * them. Every change of the text ends in replaceSelection, which alters both at the cursor's
 * selection and counts the change. A composition exists only in the layout of the caret's block,
 * so it is dropped before the text changes or the cursor moves.
 */
#include "platform/carbon/text/TextBuffer.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "platform/carbon/qt/FontSpec.h"

namespace carbon {
namespace {

// A document takes these for the bounds of its frames and objects.
bool isReservedByDocument(QChar unit) {
  return unit == u'\ufdd0' || unit == u'\ufdd1' || unit == QChar::ObjectReplacementCharacter;
}

bool breaksLine(QChar unit) {
  return unit == u'\n' || unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator;
}

}  // namespace

TextBuffer::TextBuffer(bool singleLine) : singleLine_(singleLine), cursor_(&document_) {
  // The document's own history would bring back only what is shown and leave text_ behind.
  document_.setUndoRedoEnabled(false);
  document_.setDocumentMargin(0);
}

QString TextBuffer::selectedText() const {
  return text_.mid(cursor_.selectionStart(), cursor_.selectionEnd() - cursor_.selectionStart());
}

void TextBuffer::setText(const QString& text) {
  selectAll();
  replaceSelection(text);
}

void TextBuffer::replaceSelection(const QString& text) {
  setPreedit({});
  // Removing nothing and inserting nothing is not counted as a change.
  if (text.isEmpty() && !cursor_.hasSelection()) return;

  const QString plain = withPlainLineBreaks(text);
  // text_ goes first, because removing the selected text collapses the selection that gives the
  // range. With "abcd", 1 to 3 selected and "X" inserted, both copies become "aXd" and the caret
  // stands at 2.
  text_.replace(cursor_.selectionStart(), cursor_.selectionEnd() - cursor_.selectionStart(), plain);
  cursor_.removeSelectedText();
  cursor_.insertText(displayed(plain));
  ++changeCount_;
}

void TextBuffer::erase(bool forward) {
  if (!cursor_.hasSelection()) {
    // At the end of the text in that direction the cursor stays put, the selection remains empty
    // and replaceSelection does nothing.
    move(forward ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter, true);
  }
  replaceSelection({});
}

void TextBuffer::conceal(QChar echo) {
  echo_ = echo;
  // Setting the same text again fills the document with echoes. This moves the caret to the end
  // and counts as a change unless the text is empty.
  setText(QString(text_));
}

void TextBuffer::select(int anchor, int caret) {
  // Keeps both ends inside the text and out of surrogate pairs: with a pair in units 2 and 3,
  // position 3 becomes 2.
  const auto boundary = [this](int position) {
    position = std::clamp(position, 0, length());
    return splitsPair(position) ? position - 1 : position;
  };
  setPreedit({});
  cursor_.setPosition(boundary(anchor));
  cursor_.setPosition(boundary(caret), QTextCursor::KeepAnchor);
}

void TextBuffer::selectAround(int position, QTextCursor::SelectionType unit) {
  // The document holds only echoes here, so the real bounds of a word cannot be found in it.
  if (isConcealed()) return selectAll();
  select(position, position);
  cursor_.select(unit);
}

void TextBuffer::move(QTextCursor::MoveOperation operation, bool extend, int count) {
  setPreedit({});
  const auto mode = extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
  cursor_.movePosition(operation, mode, count);
  // The echoes of a surrogate pair look like two characters.
  if (splitsPair(cursor_.position())) cursor_.movePosition(operation, mode);
}

void TextBuffer::setPreedit(const QString& text) {
  const QTextBlock block = cursor_.block();
  QTextLayout& layout = *block.layout();
  if (text.isEmpty() && layout.preeditAreaText().isEmpty()) return;

  QTextLayout::FormatRange underline{cursor_.positionInBlock(), static_cast<int>(text.size()), {}};
  underline.format.setFontUnderline(true);
  // A position of -1 with an empty text removes the composition.
  layout.setPreeditArea(text.isEmpty() ? -1 : underline.start, displayed(text));
  layout.setFormats(text.isEmpty() ? QList<QTextLayout::FormatRange>() : QList{underline});
  // The document does not notice changes made directly to a block's layout, so it has to be told
  // to lay out and draw the block again.
  document_.markContentsDirty(block.position(), block.length());
}

QRectF TextBuffer::caretRect() const {
  const QTextBlock block = cursor_.block();
  const QPointF origin = document_.documentLayout()->blockBoundingRect(block).topLeft();
  const QTextLayout& layout = *block.layout();
  // The caret stands behind the composition: at 4 in the block with 3 composed units, the layout's
  // position is 7.
  const int position =
      cursor_.positionInBlock() + static_cast<int>(layout.preeditAreaText().size());
  const QTextLine line = layout.lineForTextPosition(position);
  if (!line.isValid()) return {origin, QSizeF(1, QFontMetricsF(document_.defaultFont()).height())};
  return {origin + QPointF(line.cursorToX(position), line.y()), QSizeF(1, line.height())};
}

int TextBuffer::positionAt(QPointF point) const {
  // In a single line, a point above or below still finds the character at its x.
  if (singleLine_) point.setY(document_.size().height() / 2);
  // hitTest answers -1 when it finds nothing, which becomes the start of the text.
  return std::max(0, document_.documentLayout()->hitTest(point, Qt::FuzzyHit));
}

QString TextBuffer::displayed(QString text) const {
  // Line breaks become echoes too, so a concealed text shows as one line.
  if (echo_) return text.fill(*echo_);
  for (QChar& unit : text) {
    // Units are exchanged one for one to keep positions equal. A single line shows "a\nb" as "a
    // b", while text_ keeps the break.
    if (singleLine_ && breaksLine(unit)) unit = u' ';
    if (isReservedByDocument(unit)) unit = QChar::ReplacementCharacter;
  }
  return text;
}

bool TextBuffer::splitsPair(int position) const {
  return position > 0 && position < length() && text_[position].isLowSurrogate() &&
         text_[position - 1].isHighSurrogate();
}

}  // namespace carbon
