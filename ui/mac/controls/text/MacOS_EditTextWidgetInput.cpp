/*
 * Decides what keys, menu commands, input method text and focus moves do to a text field, and what
 * scripts hear of it. For typed keys and input method text, the engine's change count is compared
 * before and after, and a difference fires "onChanging". The count, pasted_ and lastKeyCode_
 * outlast the single event: a later Return or loss of focus reads them to decide about "onChange".
 */
#include "platform/carbon/Commands.h"
#include "platform/carbon/Input.h"
#include "platform/ktcore/ScopeGuard.h"
#include "ui/events/KeyState.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/controls/text/MacOS_EditTextWidget.h"

namespace Wexel {
namespace {

bool isTabNavigation(const KeyState& key) {
  return key.getKeyCode() == KeyCode::kTab && (key.noModifiers() || key.isShiftOnly());
}

// Whether none of an input method's text is still being composed.
bool isConfirmedText(EventRef event) {
  int32_t fixedSize = 0;
  size_t size = 0;
  // The fixed length is the confirmed part in bytes, and the second call asks for the size alone.
  // With 4 of 6 bytes fixed the text is still being composed; with 6 of 6 it is confirmed. A
  // missing parameter counts as not confirmed.
  return GetEventParameter(event, kEventParamTextInputSendFixLen, typeLongInteger, fixedSize) ==
             noErr &&
         GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, 0, &size,
                           nullptr) == noErr &&
         static_cast<size_t>(fixedSize) == size;
}

}  // namespace

bool MacOS_EditTextWidget::hasTextChanged() { return pasted_ || getEngine().getChangeCount() > 0; }

void MacOS_EditTextWidget::resetChangeCount() {
  getEngine().clearChangeCount();
  pasted_ = false;
  lastKeyCode_ = KeyCode::kNone;
}

void MacOS_EditTextWidget::reportChanging() {
  propertyChanged(PropertyID::kText);
  propertyChanged(PropertyID::kTextSelection);
  ignoreCode(callHandler("onChanging"), kEventHappened);
}

void MacOS_EditTextWidget::reportChange() {
  // Cleared before the handler runs, or a handler that moves the focus would find the same edit
  // pending and fire "onChange" again.
  resetChangeCount();
  ignoreCode(callHandler("onChange"), kEventHappened);
}

void MacOS_EditTextWidget::notify(const String& callback, const Array& args) {
  // An "onChange" asked for by name also clears the pending edit, so losing the focus does not
  // report it a second time.
  if (callback == "onChange") return reportChange();
  TextViewWidget::notify(callback, args);
}

bool MacOS_EditTextWidget::handleNavigationKey(UIEvent& event, const KeyState& key) {
  // Noted first, because the focus can change within this call and handleFocusChange asks for the
  // last key.
  lastKeyCode_ = key.getKeyCode();
  if (isTabNavigation(key)) {
    setFocus(false);
    moveFocus(/*forward=*/key.noModifiers(), /*ascend=*/true);
    return true;
  }
  // Return with Control alone goes on as an editing key.
  if (key.getKeyCode() == KeyCode::kReturn && !key.isControlOnly()) {
    handleReturnKey(event, key);
    return true;
  }
  return handleEditingKey(CarbonUIEvent::from(event), key) ||
         TextViewWidget::handleNavigationKey(event, key);
}

// The key goes on to the window, for its default button, and never to the text.
void MacOS_EditTextWidget::handleReturnKey(UIEvent& event, const KeyState& key) {
  ignoreCode(callHandler("onEnterKey"), kEventHappened);
  if (hasTextChanged()) reportChange();
  TextViewWidget::handleNavigationKey(event, key);
}

// Answers whether the key edited, moved the selection or was one of the clipboard's.
bool MacOS_EditTextWidget::handleEditingKey(CarbonUIEvent& event, const KeyState& key) {
  const TextRange selection = getTextSelection();
  const uint32_t changes = getEngine().getChangeCount();

  bool handled = false;
  if (key.isCommandOnly()) {
    handled = handleEditCommandKey(key);
  } else if (event.callNextHandler() != noErr) {
    getElement().traceError(
        "MacOS_EditTextWidget::handleInputCharEvent did not handle input character", false);
  }

  // The key tells a paste, since the change count need not move for one.
  const bool pasted = handled && key.getKeyCode() == kVK_ANSI_V;
  if (pasted || getEngine().getChangeCount() != changes) {
    pasted_ |= pasted;
    reportChanging();
    return true;
  }
  const TextRange now = getTextSelection();
  // A key without effect, such as the left arrow at the start of the text, answers false, and
  // handleNavigationKey offers it to the base class.
  return handled || now.start != selection.start || now.end != selection.end;
}

// The text view refuses to copy or cut a text that it conceals.
bool MacOS_EditTextWidget::handleEditCommandKey(const KeyState& key) {
  const TXNObject text = getEngine().getTXNObject();
  switch (key.getKeyCode()) {
    case kVK_ANSI_C: TXNCopy(text); return true;
    case kVK_ANSI_X:
      if (options_.editable) TXNCut(text);
      // In a read-only field, cut and paste answer false and so go on to the base class, while
      // copy still works.
      return options_.editable;
    case kVK_ANSI_V:
      if (options_.editable && TXNIsScrapPastable()) TXNPaste(text);
      return options_.editable;
    default: return false;
  }
}

OSStatus MacOS_EditTextWidget::handleCommand(CarbonUIEvent& event) {
  const MenuCommand command =
      MacOS_getEventParameterOr(event.getEventRef(), kEventParamDirectObject, typeHICommand,
                                HICommand())
          .commandID;
  const bool edits = command == kHICommandPaste || command == kHICommandCut;
  // The next handler does the cut or paste itself; other commands, and those it does not carry
  // out, go to the base class.
  if (!edits || event.callNextHandler() != noErr) return TextViewWidget::handleCommand(event);
  reportChanging();
  return noErr;
}

bool MacOS_EditTextWidget::handleActiveInputArea(CarbonUIEvent& event) {
  const uint32_t changes = getEngine().getChangeCount();
  // Text still being composed leaves here before the next handler is called, so it fires no
  // "onChanging".
  if (!isConfirmedText(event.getEventRef()) || event.callNextHandler() != noErr) return false;
  if (getEngine().getChangeCount() != changes) reportChanging();
  return true;
}

bool MacOS_EditTextWidget::canTakeFocus() {
  return options_.editable && TextViewWidget::canTakeFocus();
}

void MacOS_EditTextWidget::setFocus(bool focus) {
  if (ownsNativeHandle()) focus ? getEngine().selectAll() : getEngine().collapseSelection();
  TextViewWidget::setFocus(focus);
}

OSStatus MacOS_EditTextWidget::handleControlEvent(CarbonUIEvent& event) {
  if (event.getKind() == kEventControlClick) {
    // Holds for the whole click, so a focus event within it does not select all the text over the
    // place clicked.
    const KtCore::ScopedValue clicking(clickInProgress_, true);
    TextViewWidget::handleControlEvent(event);
    return event.callNextHandler();
  }

  const bool movesFocus = event.getKind() == kEventControlSetFocusPart;
  // Part 0 in a focus event means that the focus is leaving.
  const bool gained = movesFocus && MacOS_getEventControlPart(event.getEventRef()) != 0;
  const OSStatus status = TextViewWidget::handleControlEvent(event);
  if (movesFocus && isValid()) handleFocusChange(gained);
  return status;
}

void MacOS_EditTextWidget::handleFocusChange(bool gained) {
  MacOS_markForDisplay(getOuterView());
  if (gained) {
    if (!clickInProgress_) getEngine().selectAll();
    // On the first focus alone, changes counted so far are dropped, so they cannot fire "onChange"
    // later.
    if (std::exchange(firstFocus_, false)) resetChangeCount();
    return;
  }
  getEngine().collapseSelection();
  // With enterKeySignalsOnChange, typing and then Tab leaves Tab as the last key: nothing fires,
  // and the edit stays pending.
  const bool endsEdit = !options_.enterKeySignalsOnChange || lastKeyCode_ == KeyCode::kReturn;
  if (endsEdit && hasTextChanged()) reportChange();
}

void MacOS_EditTextWidget::focusLost() {
  // If handleFocusChange has reported the edit already, the count is clear and nothing fires
  // twice.
  if (!options_.enterKeySignalsOnChange && hasTextChanged()) reportChange();
}

OSStatus MacOS_EditTextWidget::handleTrackingArea(CarbonUIEvent& event) {
  const OSStatus status = TextViewWidget::handleTrackingArea(event);
  if (!options_.editable || status == eventNotHandledErr) return status;
  const bool entered = event.getKind() == kEventControlTrackingAreaEntered;
  SetThemeCursor(entered ? kThemeIBeamCursor : kThemeArrowCursor);
  return noErr;
}

}  // namespace Wexel
