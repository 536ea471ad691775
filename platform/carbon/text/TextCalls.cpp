/*
 * Implements the public text calls on TextEditor. A text object is the view's own pointer under
 * another type, so withEditor serves both. Calls that replace the contents or the style use
 * withWritableEditor, which refuses a read-only text. After changing the buffer's text or
 * selection directly, a call must have the editor refresh or scroll, since the buffer does not
 * tell it.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "platform/carbon/TextView.h"
#include "platform/carbon/core/StartUp.h"
#include "platform/carbon/qt/Context.h"
#include "platform/carbon/qt/FontSpec.h"
#include "platform/carbon/text/TextEditor.h"

using carbon::TextEditor;

namespace {

template <class Use>
OSStatus withEditor(const void* viewOrText, Use use) {
  return carbon::withTarget<TextEditor>(viewOrText, use);
}

template <class Change>
OSStatus withWritableEditor(TXNObject text, Change change) {
  return withEditor(text, [&](TextEditor& editor) {
    // Checked before `change` runs, so a refused call leaves the text untouched.
    if (!editor.isWritable()) return kTXNDisabledFunctionalityErr;
    change(editor);
    return noErr;
  });
}

// The limit is applied before the cast, so that a large unsigned offset cannot become negative.
// The buffer then clamps the position to the text's length.
int toPosition(TXNOffset offset) { return static_cast<int>(std::min(offset, kTXNEndOffset)); }

}  // namespace

OSStatus HITextViewCreate(TXNFrameOptions options, HIViewRef* view) {
  // The editor's constructor makes a font and a document, so Qt has to be started first.
  carbon::startUp();
  *view = carbon::createControl<TextEditor>(nullptr, nullptr, options);
  return noErr;
}

TXNObject HITextViewGetTXNObject(HIViewRef view) {
  // Gives null for a view that is not a text editor.
  return carbon::Target::find<TextEditor>(view) ? reinterpret_cast<TXNObject>(view) : nullptr;
}

OSStatus HITextViewSetBackgroundColor(HIViewRef view, CGColorRef color) {
  if (!color) return paramErr;
  return withEditor(view, [&](TextEditor& editor) {
    editor.setBackground(
        carbon::colorFromComponents(color->red, color->green, color->blue, color->alpha));
  });
}

OSStatus TXNSetTXNObjectControls(TXNObject text, TXNControlTag tag, int32_t value) {
  return withEditor(text, [&](TextEditor& editor) {
    switch (tag) {
      case kTXNJustificationTag: editor.setJustification(TXNJustification{value}); return noErr;
      // Any value but kTXNReadWrite makes the text read-only. This call itself works on a
      // read-only text, or it could never be made writable again.
      case kTXNIOPrivilegesTag: editor.setWritable(value == kTXNReadWrite); return noErr;
      case kTXNMarginsTag: editor.setMargin(value); return noErr;
    }
    return paramErr;
  });
}

OSStatus TXNEchoMode(TXNObject text, UniChar echo) {
  // Read-only texts are accepted, as only the display changes. The change count still rises when
  // there is text, because the buffer sets it anew.
  return withEditor(text, [&](TextEditor& editor) {
    editor.buffer().conceal(echo);
    editor.refresh();
  });
}

OSStatus TXNSetTypeAttributes(TXNObject text, ATSUStyle style) {
  if (!style) return paramErr;
  return withWritableEditor(text, [&](TextEditor& editor) {
    // The font and colour apply to the whole text, whatever is selected.
    editor.setStyle(carbon::toQFont(style->font), style->color);
  });
}

OSStatus TXNGetData(TXNObject text, std::u16string* data) {
  // Reads the real text, not the document, so a concealed text comes back without echoes.
  return withEditor(text,
                    [&](TextEditor& editor) { *data = editor.buffer().text().toStdU16String(); });
}

OSStatus TXNSetData(TXNObject text, std::u16string_view data) {
  return withWritableEditor(text, [&](TextEditor& editor) {
    editor.buffer().setText(QStringView(data).toString());
    // setText leaves the caret at the end, but the view shows the beginning. scrollTo also
    // repaints and informs the scroll view.
    editor.scrollTo({0, 0});
  });
}

// Both offsets are zeroed first, so they are defined even if no editor is found. Start is never
// greater than end, whichever way the text was selected.
void TXNGetSelection(TXNObject text, TXNOffset* start, TXNOffset* end) {
  *start = *end = 0;
  withEditor(text, [&](TextEditor& editor) {
    *start = editor.buffer().cursor().selectionStart();
    *end = editor.buffer().cursor().selectionEnd();
  });
}

OSStatus TXNSetSelection(TXNObject text, TXNOffset start, TXNOffset end) {
  return withEditor(text, [&](TextEditor& editor) {
    // The first offset is the anchor and the second the caret, so a start beyond the end selects
    // backwards.
    editor.buffer().select(toPosition(start), toPosition(end));
    editor.refresh();
  });
}

void TXNShowSelection(TXNObject text, bool scroll) {
  withEditor(text, scroll ? &TextEditor::revealCaret : &TextEditor::refresh);
}

OSStatus TXNGetCountForActionType(TXNObject text, uint32_t* count) {
  return withEditor(text, [&](TextEditor& editor) { *count = editor.buffer().changeCount(); });
}

OSStatus TXNClearCountForActionType(TXNObject text) {
  return withEditor(text, [](TextEditor& editor) { editor.buffer().clearChangeCount(); });
}

OSStatus TXNCopy(TXNObject text) { return withEditor(text, &TextEditor::copy); }

OSStatus TXNCut(TXNObject text) { return withEditor(text, &TextEditor::cut); }

OSStatus TXNPaste(TXNObject text) { return withEditor(text, &TextEditor::paste); }

bool TXNIsScrapPastable() {
  // The clipboard can be asked only once Qt's application exists.
  carbon::startUp();
  return !QGuiApplication::clipboard()->text().isEmpty();
}
