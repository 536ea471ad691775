/*
 * Wraps the text object of an HITextView so that code can set its text, selection, alignment, font
 * and colours even when the user may not edit it. Changes to the content, the font and the text
 * colour happen inside a WritableScope, which lifts read-only and then puts it back. The colours
 * given last are remembered, so that applyColors calls the system only for a difference; applyFont
 * spoils the text colour and makes the engine forget it.
 */
#include "ui/mac/controls/text/TextEngine.h"

#include <algorithm>

#include "ui/core/widget/UIWidgetGState.h"
#include "ui/mac/containers/drawing/MacOS_UIFont.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/support/Theme.h"
#include "ui/mac/containers/support/Views.h"

namespace Wexel {
namespace {

// Remembers `wanted`, and answers whether it is news.
bool update(std::optional<BrushSpec>& applied, const BrushSpec& wanted) {
  // Nothing applied yet counts as different, so the first call answers true even for a default
  // brush.
  const bool isSame = applied && applied->hasColor == wanted.hasColor &&
                      applied->themeId == wanted.themeId && applied->color == wanted.color;
  applied = wanted;
  return !isSame;
}

// TXNOffset is unsigned, so -1 would turn into a huge offset; here it becomes 0, while
// kTXNEndOffset passes unchanged.
TXNOffset toOffset(int32_t position) { return std::max(position, 0); }

}  // namespace

// Lifts the protection of a read-only text for a scope.
class TextEngine::WritableScope {
 public:
  explicit WritableScope(const TextEngine& engine) : engine_(engine) { grant(kTXNReadWrite); }
  // Read-only also comes back when the change in between throws.
  ~WritableScope() { grant(kTXNReadOnly); }
  WritableScope(const WritableScope&) = delete;
  WritableScope& operator=(const WritableScope&) = delete;

 private:
  void grant(TXNPrivileges privileges) {
    // An editable text keeps its privileges; the read-only grant at the end would lock the user
    // out.
    if (engine_.editable_) return;
    TXNSetTXNObjectControls(engine_.object_, kTXNIOPrivilegesTag, privileges);
  }

  const TextEngine& engine_;
};

TextEngine::TextEngine(HIViewRef view, bool editable)
    : view_(view), object_(HITextViewGetTXNObject(view)), editable_(editable) {
  if (!object_) throwOSError(paramErr);
  if (!editable) checkOSStatus(TXNSetTXNObjectControls(object_, kTXNIOPrivilegesTag, kTXNReadOnly));
}

String TextEngine::getText() const {
  std::u16string units;
  TXNGetData(object_, &units);
  return units;
}

void TextEngine::setText(const String& text) {
  const WritableScope writable(*this);
  checkOSStatus(TXNSetData(object_, text.view()));
}

UIWidget::TextRange TextEngine::getSelection() const {
  TXNOffset start = 0;
  TXNOffset end = 0;
  TXNGetSelection(object_, &start, &end);
  return {static_cast<int32_t>(start), static_cast<int32_t>(end)};
}

void TextEngine::setSelection(UIWidget::TextRange range) {
  checkOSStatus(TXNSetSelection(object_, toOffset(range.start), toOffset(range.end)));
  TXNShowSelection(object_, false);
}

void TextEngine::collapseSelection() {
  // {3, 8} becomes {3, 3}: the caret goes where the selection began.
  const int32_t start = getSelection().start;
  setSelection({start, start});
}

void TextEngine::setJustify(const String& justify) {
  const TXNJustification value = justify == "left"     ? kTXNFlushLeft
                                 : justify == "center" ? kTXNCenter
                                 : justify == "right"  ? kTXNFlushRight
                                                       : kTXNFlushDefault;
  checkOSStatus(TXNSetTXNObjectControls(object_, kTXNJustificationTag, value));
}

void TextEngine::applyFont(const UIFont& font) {
  const WritableScope writable(*this);
  checkOSStatus(TXNSetTypeAttributes(object_, MacOS_UIFont::from(font).getATSUStyle()));
  // The style just set brings its own text colour, so the remembered one no longer holds. Without
  // the reset, applyColors would take the old colour for applied and leave the text black.
  appliedForeground_.reset();
}

void TextEngine::applyColors(UIWidgetGState& state, bool active) {
  BrushSpec background;
  state.resolveBackground(active, background);
  if (update(appliedBackground_, background)) {
    const auto color = MacOS_createCGColor(background, background.themeId != kMacOS_NoTheme);
    checkOSStatus(HITextViewSetBackgroundColor(view_, color.get()));
  }

  PenSpec foreground;
  state.resolveForeground(active, foreground);
  if (update(appliedForeground_, foreground)) {
    // The background belongs to the view, but the foreground is an attribute of the text, so only
    // this change needs the protection lifted.
    const WritableScope writable(*this);
    const auto style = MacOS_UIFont::from(*state.getFont()).createColoredStyle(foreground.color);
    checkOSStatus(TXNSetTypeAttributes(object_, style.get()));
  }
}

uint32_t TextEngine::getChangeCount() const {
  uint32_t count = 0;
  TXNGetCountForActionType(object_, &count);
  return count;
}

void TextEngine::clearChangeCount() { TXNClearCountForActionType(object_); }

void refreshScrollView(HIViewRef scrollView) {
  const OwnedEvent event = CreateEvent(kEventClassScrollable, kEventScrollableInfoChanged);
  checkSendStatus(MacOS_sendToView(scrollView, event.get()));
  MacOS_markForDisplay(scrollView);
}

}  // namespace Wexel
