// The text view's answers to the mouse, keys, input methods and the clipboard.

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "platform/carbon/Commands.h"
#include "platform/carbon/Input.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/qt/FontSpec.h"
#include "platform/carbon/text/TextEditor.h"

namespace carbon {
namespace {

constexpr int kLinesPerWheelStep = 3;
// The longest wait for the mouse in `dragSelection`, so a mouse that rests outside the view
// scrolls it about 20 times a second.
constexpr double kAutoScrollSeconds = 0.05;

struct CaretKey {
  uint32_t keyCode;
  QTextCursor::MoveOperation plain;
  QTextCursor::MoveOperation withCommand;
};

// The page keys share the plain operations of the up and down arrows; `moveByKey` repeats them to
// cover a page.
constexpr CaretKey kCaretKeys[] = {
    {kVK_LeftArrow, QTextCursor::Left, QTextCursor::WordLeft},
    {kVK_RightArrow, QTextCursor::Right, QTextCursor::WordRight},
    {kVK_UpArrow, QTextCursor::Up, QTextCursor::StartOfBlock},
    {kVK_DownArrow, QTextCursor::Down, QTextCursor::EndOfBlock},
    {kVK_Home, QTextCursor::StartOfLine, QTextCursor::Start},
    {kVK_End, QTextCursor::EndOfLine, QTextCursor::End},
    {kVK_PageUp, QTextCursor::Up, QTextCursor::Start},
    {kVK_PageDown, QTextCursor::Down, QTextCursor::End},
};

// Only the first character decides: a text that begins with a control character, such as Tab's, is
// not inserted.
bool isTypedText(const QString& text) {
  return !text.isEmpty() && text.front().category() != QChar::Other_Control;
}

}  // namespace

ControlPartCode TextEditor::focusPart() const {
  return displayOnly_ ? ControlPartCode{kControlNoPart} : ControlPartCode{kControlEditTextPart};
}

void TextEditor::focusChanged(bool) {
  // Unconfirmed input method text is dropped when the focus comes as well as when it goes.
  buffer_.setPreedit({});
  refresh();
}

ControlPartCode TextEditor::track(ControlPartCode part, const MousePress& press) {
  const int position = positionAt(press.position);
  if (press.clickCount > 1) {
    buffer_.selectAround(position, press.clickCount == 2 ? QTextCursor::WordUnderCursor
                                                         : QTextCursor::LineUnderCursor);
    refresh();
    // The selection is final by now, but the press still has to be followed to its release before
    // `track` answers.
    followMouse([](QPointF) {});
  } else {
    // With Shift the old anchor stays: anchor 4 and a click at 9 select 4 to 9. Without it both
    // ends fall on the click, which becomes the anchor of the drag that follows.
    buffer_.select(press.modifiers & shiftKey ? buffer_.cursor().anchor() : position, position);
    refresh();
    dragSelection(press.position);
  }
  return part;
}

// Goes on scrolling while the mouse rests outside the view.
void TextEditor::dragSelection(QPointF position) {
  while (isAlive()) {
    QDPoint global;
    const auto result = TrackMouseLocationWithOptions(kAutoScrollSeconds, &global);
    // Handlers may run during the wait and dispose the view, so it is checked again before the
    // buffer is touched.
    if (result == kMouseTrackingMouseUp || !isAlive()) return;
    if (result != kMouseTrackingTimedOut) {
      position = localFromGlobal(toQt(global));
    } else if (QRectF(localRect()).contains(position)) {
      continue;
    }
    // After a timeout `position` is the same point in the view, but the last scroll has moved the
    // document beneath it. It now names text further on, so the selection keeps growing.
    buffer_.select(buffer_.cursor().anchor(), positionAt(position));
    revealCaret();
  }
}

bool TextEditor::wheelMoved(EventMouseWheelAxis axis, int32_t delta) {
  const QPoint before = scroll_;
  const int distance = -delta * kLinesPerWheelStep * lineHeight();
  scrollTo(scroll_ + (axis == kEventMouseWheelAxisY ? QPoint(0, distance) : QPoint(distance, 0)));
  // If the offset did not change, the turn counts as unused and goes on to the superviews.
  return scroll_ != before;
}

bool TextEditor::keyTyped(const KeyStroke& key) {
  // Tried before `writable_` is looked at, so the caret keys also move and select in read-only
  // text.
  if (moveByKey(key)) {
    revealCaret();
  } else if (key.modifiers & cmdKey) {
    if (key.keyCode == kVK_ANSI_A) buffer_.selectAll();
    refresh();
  } else if (writable_ && !(key.modifiers & optionKey)) {
    editByKey(key);
  }
  return true;
}

bool TextEditor::moveByKey(const KeyStroke& key) {
  const auto* entry = std::ranges::find(kCaretKeys, key.keyCode, &CaretKey::keyCode);
  if (entry == std::end(kCaretKeys)) return false;

  const auto operation = key.modifiers & cmdKey ? entry->withCommand : entry->plain;
  const bool extend = key.modifiers & shiftKey;
  const QTextCursor& cursor = buffer_.cursor();
  const bool sideways = operation == QTextCursor::Left || operation == QTextCursor::Right;
  if (sideways && !extend && cursor.hasSelection()) {
    // A plain Left or Right gives up a selection instead of stepping from the caret: with 3 to 7
    // selected, Left puts the caret at 3 and Right at 7.
    const int edge =
        operation == QTextCursor::Left ? cursor.selectionStart() : cursor.selectionEnd();
    buffer_.select(edge, edge);
    return true;
  }

  const bool byPage = key.keyCode == kVK_PageUp || key.keyCode == kVK_PageDown;
  // A page is the number of whole lines that fit: a height of 200 with lines of 16 moves by 12. A
  // view lower than one line still moves by 1.
  buffer_.move(operation, extend, byPage ? std::max(1, localRect().height() / lineHeight()) : 1);
  return true;
}

void TextEditor::editByKey(const KeyStroke& key) {
  if (key.keyCode == kVK_Delete || key.keyCode == kVK_ForwardDelete) {
    buffer_.erase(key.keyCode == kVK_ForwardDelete);
  } else if (key.keyCode == kVK_Return || key.keyCode == kVK_ANSI_KeypadEnter) {
    if (buffer_.isSingleLine()) return;
    buffer_.replaceSelection(u"\n"_qs);
  } else if (isTypedText(key.text)) {
    buffer_.replaceSelection(key.text);
  } else {
    // Nothing was changed, so the view does not scroll to the caret either.
    return;
  }
  revealCaret();
}

OSStatus TextEditor::handleStandardEvent(Event& event) {
  if (event.is(kEventClassTextInput, kEventTextInputUpdateActiveInputArea)) {
    return takeInputMethodText(event);
  }
  if (event.is(kEventClassCommand, kEventCommandProcess)) return obeyCommand(event);
  return Control::handleStandardEvent(event);
}

OSStatus TextEditor::takeInputMethodText(Event& event) {
  if (!writable_) return eventNotHandledErr;
  const QString text = event.text(kEventParamTextInputSendText);
  // A length above 0 marks confirmed text, which goes into the document. With 0 the text is still
  // being composed and replaces the preedit, so an empty one clears it.
  if (event.get<int32_t>(kEventParamTextInputSendFixLen, typeLongInteger) > 0) {
    buffer_.replaceSelection(text);
  } else {
    buffer_.setPreedit(text);
  }
  revealCaret();
  return noErr;
}

QVariant TextEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
  const bool concealed = buffer_.isConcealed();
  switch (query) {
    case Qt::ImEnabled: return writable_;
    // The buffer answers in document coordinates, while the caller expects the view's local ones.
    case Qt::ImCursorRectangle: return buffer_.caretRect().translated(documentOrigin());
    case Qt::ImFont: return buffer_.document().defaultFont();
    case Qt::ImCursorPosition: return buffer_.cursor().position();
    case Qt::ImAnchorPosition: return buffer_.cursor().anchor();
    // Concealed text must not reach the input method, so both text queries answer with an empty
    // string, and the hints below mark the content as sensitive.
    case Qt::ImSurroundingText: return concealed ? QString() : buffer_.text();
    case Qt::ImCurrentSelection: return concealed ? QString() : buffer_.selectedText();
    case Qt::ImHints:
      return static_cast<int>(concealed ? Qt::ImhHiddenText | Qt::ImhSensitiveData : Qt::ImhNone);
    default: return {};
  }
}

OSStatus TextEditor::obeyCommand(Event& event) {
  switch (event.get<HICommand>(kEventParamDirectObject, typeHICommand).commandID) {
    case kHICommandCopy: return copy();
    case kHICommandCut: return cut();
    case kHICommandPaste: return paste();
    case kHICommandSelectAll:
      buffer_.selectAll();
      refresh();
      return noErr;
    default: return eventNotHandledErr;
  }
}

OSStatus TextEditor::copy() {
  if (buffer_.isConcealed()) return kTXNDisabledFunctionalityErr;
  // Without a selection the clipboard keeps what it has, and the call still succeeds.
  if (buffer_.cursor().hasSelection())
    QGuiApplication::clipboard()->setText(buffer_.selectedText());
  return noErr;
}

OSStatus TextEditor::cut() {
  if (!writable_) return kTXNDisabledFunctionalityErr;
  // Copying comes first, and its failure ends the cut, so text that could not reach the clipboard
  // is not deleted.
  if (const OSStatus status = copy()) return status;
  buffer_.replaceSelection({});
  revealCaret();
  return noErr;
}

OSStatus TextEditor::paste() {
  if (!writable_) return kTXNDisabledFunctionalityErr;
  QString text = withPlainLineBreaks(QGuiApplication::clipboard()->text());
  if (text.isEmpty()) return noErr;
  // Comes after the line breaks have been made plain, since it looks for '\n' alone: "a\nb" is
  // pasted as "a b".
  if (buffer_.isSingleLine()) text.replace(u'\n', u' ');
  buffer_.replaceSelection(text);
  revealCaret();
  return noErr;
}

}  // namespace carbon
