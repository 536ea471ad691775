// The text view's layout, scrolling and drawing. Its input is in TextEditorInput.cpp.

#include "platform/carbon/text/TextEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <algorithm>

#include "platform/carbon/Windows.h"
#include "platform/carbon/qt/FontSpec.h"
#include "platform/carbon/qt/Style.h"

namespace carbon {
namespace {

constexpr int kCaretWidth = 1;

}  // namespace

TextEditor::TextEditor(TXNFrameOptions options)
    : buffer_(options & kTXNSingleLineOnlyMask),
      wraps_(options & kTXNAlwaysWrapAtViewEdgeMask),
      displayOnly_(options & kTXNReadOnlyMask),
      writable_(!displayOnly_),
      textColor_(colors::kText),
      background_(colors::kField) {
  buffer_.document().setDefaultFont(toQFont(FontSpec()));
  // The timer runs once for each phase. It flips the caret and asks for a repaint, and paintCaret
  // starts it again.
  blink_.setSingleShot(true);
  blink_.callOnTimeout([this] {
    caretLit_ = !caretLit_;
    invalidate();
  });
  // Comes last, as it reads the options and the font set above.
  layOut();
}

void TextEditor::refresh() {
  caretLit_ = true;
  blink_.stop();
  // Scrolling to the same place is not idle: it clamps the offset to a content that may have
  // shrunk, repaints, and tells the parent the new lengths. With the timer stopped, the next paint
  // begins a full phase with the caret lit.
  scrollTo(scroll_);
}

void TextEditor::setStyle(const QFont& font, const QColor& color) {
  textColor_ = color;
  // A new font lays out the whole text again, so an equal one is skipped. The colour is applied
  // only when painting and needs no layout.
  if (font != buffer_.document().defaultFont()) buffer_.document().setDefaultFont(font);
  refresh();
}

void TextEditor::setBackground(const QColor& color) {
  background_ = color;
  invalidate();
}

void TextEditor::setJustification(TXNJustification justification) {
  alignment_ = justification == kTXNFlushRight ? Qt::AlignRight
               : justification == kTXNCenter   ? Qt::AlignHCenter
                                               : Qt::AlignLeft;
  layOut();
}

void TextEditor::setMargin(int margin) {
  margin_ = margin;
  layOut();
}

// Text that does not wrap is aligned as a whole, by `documentOrigin`.
void TextEditor::layOut() {
  // AlignAbsolute keeps left as left even for text that runs from right to left.
  QTextOption option((wraps_ ? alignment_ : Qt::AlignLeft) | Qt::AlignAbsolute);
  option.setWrapMode(wraps_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  // Trailing spaces then count in the width, so the view can scroll to a caret behind them.
  if (!wraps_) option.setFlags(QTextOption::IncludeTrailingSpaces);
  // Each change lays the whole text out again, so only real ones are made.
  QTextDocument& document = buffer_.document();
  const QTextOption current = document.defaultTextOption();
  if (current.alignment() != option.alignment() || current.wrapMode() != option.wrapMode() ||
      current.flags() != option.flags()) {
    document.setDefaultTextOption(option);
  }
  const int width = localRect().width() - 2 * margin_;
  // -1 means no limit. It also serves a view that has no room yet; one 200 wide with a margin of 5
  // wraps at 190.
  const qreal textWidth = wraps_ && width > 0 ? width : -1;
  if (document.textWidth() != textWidth) document.setTextWidth(textWidth);
  refresh();
}

QSize TextEditor::contentSize() const {
  const QSizeF size = buffer_.document().size();
  // Wrapped text is as wide as the view and so never scrolls sideways, just as a single line never
  // scrolls up or down. Unwrapped text 120.3 wide with a margin of 5 gives 131.
  const int width = wraps_ ? localRect().width() : qCeil(size.width()) + 2 * margin_;
  return {width, buffer_.isSingleLine() ? localRect().height() : qCeil(size.height())};
}

int TextEditor::lineHeight() const {
  return QFontMetrics(buffer_.document().defaultFont()).lineSpacing();
}

QPointF TextEditor::documentOrigin() const {
  // Wrapped text has no spare width here, as its layout aligns the lines. For unwrapped content 60
  // wide in a view of 100, 40 are spare; centred with a margin of 5, the text starts at 25.
  const int spareWidth = std::max(0, localRect().width() - contentSize().width());
  const int indent = alignment_ == Qt::AlignRight     ? spareWidth
                     : alignment_ == Qt::AlignHCenter ? spareWidth / 2
                                                      : 0;
  const int spareHeight = std::max(0, localRect().height() - lineHeight());
  return QPoint(margin_ + indent, buffer_.isSingleLine() ? spareHeight / 2 : 0) - scroll_;
}

void TextEditor::scrollTo(QPoint offset) {
  // Never negative, as std::clamp needs an upper bound not below the lower. Content 300 high in a
  // view of 200 can scroll from 0 to 100.
  const QSize hidden = (contentSize() - localRect().size()).expandedTo({0, 0});
  scroll_ = {std::clamp(offset.x(), 0, hidden.width()), std::clamp(offset.y(), 0, hidden.height())};
  invalidate();
  // Sent even if the offset is unchanged, since the content's size may have changed.
  if (parent()) parent()->send(*CreateEvent(kEventClassScrollable, kEventScrollableInfoChanged));
}

void TextEditor::revealCaret() {
  // Must come before the caret is measured, because documentOrigin depends on the clamped scroll_.
  refresh();
  const QRect caret = buffer_.caretRect().translated(documentOrigin()).toAlignedRect();
  const QRect room = localRect().adjusted(margin_, 0, -margin_, 0);
  // Gives the distance to scroll on one axis: negative if the caret begins before the room,
  // positive if it ends beyond it, otherwise 0. With room up to 194 and the caret at 210, the text
  // scrolls by 16. If it sticks out on both sides, its beginning wins.
  const auto excess = [](int before, int after) {
    return before < 0 ? before : std::max(0, after);
  };
  scrollTo(scroll_ + QPoint(excess(caret.left() - room.left(), caret.right() - room.right()),
                            excess(caret.top() - room.top(), caret.bottom() - room.bottom())));
}

void TextEditor::paint(QPainter& painter) {
  painter.fillRect(localRect(), background_);
  const QPointF origin = documentOrigin();
  painter.translate(origin);

  QAbstractTextDocumentLayout::PaintContext context;
  // The painter now works in the document's coordinates, so the visible area is moved back by the
  // origin to match.
  context.clip = QRectF(localRect()).translated(-origin);
  context.palette.setColor(QPalette::Text, textColor_);
  // A selection is painted only while the view has the focus, though the buffer keeps it.
  if (hasFocus() && buffer_.cursor().hasSelection()) {
    QTextCharFormat highlight;
    highlight.setBackground(colors::kSelection);
    highlight.setForeground(colors::kText);
    context.selections.append({buffer_.cursor(), highlight});
  }
  buffer_.document().documentLayout()->draw(&painter, context);

  const bool takesTyping = hasFocus() && writable_ && isEnabled() && IsWindowActive(window());
  if (takesTyping && !buffer_.cursor().hasSelection()) paintCaret(painter);
}

// Each paint asks for the next, so a caret that nobody sees costs nothing.
void TextEditor::paintCaret(QPainter& painter) {
  const QRect caret = buffer_.caretRect().toRect();
  if (caretLit_) painter.fillRect(caret.x(), caret.y(), kCaretWidth, caret.height(), textColor_);
  const int period = QGuiApplication::styleHints()->cursorFlashTime();
  // The flash time covers one lit and one dark phase, so 1000 gives 500 milliseconds each. At 0
  // the timer never starts and the caret stays lit. A running timer is left alone, so that other
  // repaints do not stretch the phase.
  if (period > 0 && !blink_.isActive()) blink_.start(period / 2);
}

}  // namespace carbon
