/*
 * Translates the Qt input of one window into Carbon events and posts them to the queue.
 * translate() picks the handler; makeEvent adds the window, and makeMouseEvent the place,
 * modifiers and buttons. The last position, the click count and the unused wheel angle are kept
 * per window from one event to the next, whereas the lock keys are shared by the translators of
 * all windows.
 */
#include "platform/carbon/input/InputTranslator.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

#include "platform/carbon/Input.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/core/EventQueue.h"
#include "platform/carbon/input/KeyCodes.h"
#include "platform/carbon/windows/Window.h"

namespace carbon {
namespace {

// Only key events tell the lock keys, as bits of the X server's state.
constexpr uint32_t kXCapsLock = 1 << 1;
constexpr uint32_t kXNumLock = 1 << 4;
// Refreshed by postKey, so mouse events report the locks as of the last key event, and none before
// the first.
uint32_t gLocks = 0;

uint32_t toModifiers(Qt::KeyboardModifiers held) {
  // Qt's Control becomes Command, Alt becomes Option and Meta becomes Control, so Ctrl+Shift gives
  // cmdKey and shiftKey plus the locks.
  return gLocks | (held & Qt::ControlModifier ? cmdKey : 0u) |
         (held & Qt::ShiftModifier ? shiftKey : 0u) | (held & Qt::AltModifier ? optionKey : 0u) |
         (held & Qt::MetaModifier ? controlKey : 0u);
}

uint32_t toChord(Qt::MouseButtons held) {
  return (held & Qt::LeftButton ? kPrimaryButtonMask : 0u) |
         (held & Qt::RightButton ? kSecondaryButtonMask : 0u) |
         (held & Qt::MiddleButton ? kTertiaryButtonMask : 0u);
}

EventMouseButton toButton(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return kEventMouseButtonPrimary;
  // Extra buttons, such as back and forward, count as tertiary here, though toChord leaves them
  // out.
  return button == Qt::RightButton ? kEventMouseButtonSecondary : kEventMouseButtonTertiary;
}

void post(OwnedEvent event) { EventQueue::instance().post(std::move(event)); }

}  // namespace

bool InputTranslator::translate(QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Qt sends a double-click event in place of the second press, so both are counted alike.
      // Counting has to come first, because postButton puts the count into the event; the release
      // then repeats it.
      countClick(static_cast<QMouseEvent&>(event));
      postButton(kEventMouseDown, static_cast<QMouseEvent&>(event));
      return true;
    case QEvent::MouseButtonRelease:
      postButton(kEventMouseUp, static_cast<QMouseEvent&>(event));
      return true;
    case QEvent::MouseMove: {
      const auto& move = static_cast<QMouseEvent&>(event);
      post(makeMouseEvent(move.buttons() ? kEventMouseDragged : kEventMouseMoved, move));
      return true;
    }
    case QEvent::Enter:
      post(makeMouseEvent(kEventMouseEntered, static_cast<QEnterEvent&>(event)));
      return true;
    case QEvent::Leave: {
      OwnedEvent exit = makeEvent(kEventClassMouse, kEventMouseExited);
      // A leave event has no position of its own, so the last one seen is used.
      exit->set(kEventParamMouseLocation, typeHIPoint, toCGPoint(lastPosition_));
      post(std::move(exit));
      return true;
    }
    case QEvent::Wheel: postWheel(static_cast<QWheelEvent&>(event)); return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: postKey(static_cast<QKeyEvent&>(event)); return true;
    case QEvent::InputMethod: postInputMethod(static_cast<QInputMethodEvent&>(event)); return true;
    default: return false;
  }
}

OwnedEvent InputTranslator::makeEvent(OSType eventClass, uint32_t kind) {
  OwnedEvent event = CreateEvent(eventClass, kind);
  event->set(kEventParamWindowRef, typeWindowRef, &window_);
  return event;
}

OwnedEvent InputTranslator::makeMouseEvent(uint32_t kind, const QSinglePointEvent& source) {
  // Measured from where we believe the window to be, so that the two places always agree.
  const QPoint local(std::floor(source.position().x()), std::floor(source.position().y()));
  lastPosition_ = window_.content().topLeft() + local;
  const WindowPartCode part = window_.content().contains(lastPosition_) ? inContent : inStructure;

  OwnedEvent event = makeEvent(kEventClassMouse, kind);
  event->set(kEventParamWindowPartCode, typeWindowPartCode, part)
      .set(kEventParamMouseLocation, typeHIPoint, toCGPoint(lastPosition_))
      .set(kEventParamWindowMouseLocation, typeHIPoint, toCGPoint(local + window_.contentOffset()))
      .set(kEventParamKeyModifiers, typeUInt32, toModifiers(source.modifiers()))
      .set(kEventParamMouseChord, typeUInt32, toChord(source.buttons()));
  return event;
}

void InputTranslator::countClick(const QMouseEvent& source) {
  const QStyleHints& hints = *QGuiApplication::styleHints();
  const Press press{source.button(), source.position().toPoint(), source.timestamp()};
  // A press is compared with the one just before it, not with the first of the series. With an
  // interval of 400 ms, presses at 0, 300 and 600 ms in one spot count 1, 2 and 3. The button of
  // lastPress_ starts as NoButton, so the first press counts 1.
  const bool repeats =
      press.button == lastPress_.button &&
      press.time - lastPress_.time <= static_cast<uint64_t>(hints.mouseDoubleClickInterval()) &&
      (press.position - lastPress_.position).manhattanLength() <= hints.mouseDoubleClickDistance();
  clickCount_ = repeats ? clickCount_ + 1 : 1;
  lastPress_ = press;
}

void InputTranslator::postButton(uint32_t kind, const QMouseEvent& source) {
  OwnedEvent event = makeMouseEvent(kind, source);
  event->set(kEventParamMouseButton, typeMouseButton, toButton(source.button()))
      .set(kEventParamClickCount, typeUInt32, clickCount_);
  post(std::move(event));
}

void InputTranslator::postWheel(const QWheelEvent& source) {
  const auto postNotches = [&](EventMouseWheelAxis axis, int& angle) {
    // A notch is 120 units, and the division rounds towards zero: 300 gives 2 notches and leaves
    // 60, -300 gives -2 and leaves -60. The angle is a reference into unusedWheelAngle_, so the
    // small steps of a touchpad add up until they make a notch.
    const int32_t notches = angle / QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0) return;
    angle %= QWheelEvent::DefaultDeltasPerStep;
    OwnedEvent event = makeMouseEvent(kEventMouseWheelMoved, source);
    event->set(kEventParamMouseWheelAxis, typeMouseWheelAxis, axis)
        .set(kEventParamMouseWheelDelta, typeLongInteger, notches);
    post(std::move(event));
  };
  unusedWheelAngle_ += source.angleDelta();
  postNotches(kEventMouseWheelAxisX, unusedWheelAngle_.rx());
  postNotches(kEventMouseWheelAxisY, unusedWheelAngle_.ry());
}

void InputTranslator::postKey(const QKeyEvent& source) {
  const bool pressed = source.type() == QEvent::KeyPress;
  // Qt reports a held key as pairs of release and press; these releases are dropped so that the
  // key does not seem to go up.
  if (!pressed && source.isAutoRepeat()) return;
  // Has to be set before toModifiers is called below, which mixes it in.
  gLocks = (source.nativeModifiers() & kXCapsLock ? alphaLock : 0u) |
           (source.nativeModifiers() & kXNumLock ? kEventKeyModifierNumLockMask : 0u);

  uint32_t kind = source.isAutoRepeat() ? kEventRawKeyRepeat : kEventRawKeyDown;
  if (!pressed) kind = kEventRawKeyUp;
  // Comes last because it overrides the others: Shift going down and Shift coming up are both a
  // change of modifiers, told apart by the modifier flags.
  if (isModifierKey(source)) kind = kEventRawKeyModifiersChanged;

  OwnedEvent event = makeEvent(kEventClassKeyboard, kind);
  event->set(kEventParamKeyModifiers, typeUInt32, toModifiers(source.modifiers()));
  // A change of modifiers carries no key code, so InputState has to learn of such keys from the
  // flags.
  if (kind != kEventRawKeyModifiersChanged) {
    const QString text = typedText(source);
    // The character code covers just the first character, and is 0 if that lies outside Latin-1;
    // the Unicode text is sent whole.
    event->set(kEventParamKeyCode, typeUInt32, virtualKeyCode(source))
        .set(kEventParamKeyMacCharCodes, typeChar, text.isEmpty() ? '\0' : text[0].toLatin1())
        .setText(kEventParamKeyUnicodes, text);
  }
  post(std::move(event));
}

void InputTranslator::postInputMethod(const QInputMethodEvent& source) {
  const auto postText = [this](const QString& text, bool confirmed) {
    OwnedEvent event = makeEvent(kEventClassTextInput, kEventTextInputUpdateActiveInputArea);
    // Counted in bytes, two for each UTF-16 unit: three confirmed units give 6. Text still being
    // composed has a fixed length of 0.
    const auto fixedLength = static_cast<int32_t>(confirmed ? text.size() * sizeof(QChar) : 0);
    event->setText(kEventParamTextInputSendText, text)
        .set(kEventParamTextInputSendFixLen, typeLongInteger, fixedLength);
    post(std::move(event));
  };
  // Confirmed text goes first, since a new composition in the same event follows it.
  if (!source.commitString().isEmpty()) postText(source.commitString(), true);
  // An event with both strings empty still posts empty text, which tells the receiver that the
  // composition is gone. A commit without a new composition posts one event.
  if (source.commitString().isEmpty() || !source.preeditString().isEmpty())
    postText(source.preeditString(), false);
}

}  // namespace carbon
