/*
 * Plays a user by turning gestures into Qt input, and reads back what the windows show. Mouse
 * moves, buttons and keys enter through Qt's window system functions in sendMouse and sendKey,
 * while wheel, leave, input method and help events are sent straight to their receiver. The held
 * buttons and the clock are shared by all windows, so a press without its release affects later
 * gestures everywhere. Windows are reached through canvasOf, which throws for one that is not
 * visible.
 */
#include "platform/carbon/testing/Robot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <stdexcept>

// Only for its declarations of the entries that put input into Qt's window system interface.
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/core/EventQueue.h"
#include "platform/carbon/windows/Canvas.h"
#include "platform/carbon/windows/Desktop.h"
#include "platform/carbon/windows/Window.h"

using namespace carbon;

namespace robot {
namespace {

constexpr int kPauseBetweenClicks = 1000;  // Milliseconds, on the robot's own clock.

int gClock = 0;
Qt::MouseButtons gButtons;

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

QWidget& canvasOf(WindowRef window) {
  if (!IsWindowVisible(window)) throw std::logic_error("the robot needs a window that is showing");
  return *window->canvas();
}

// The popup is asked for first, because a menu can be open on top of a modal box and then takes
// the keys.
QWindow* keyWindow(WindowRef window) {
  if (window) return canvasOf(window).windowHandle();
  QWidget* open = QApplication::activePopupWidget();
  if (!open) open = QApplication::activeModalWidget();
  if (!open) throw std::logic_error("no menu or standard box is open");
  return open->windowHandle();
}

// Command becomes Qt's Control, and Control becomes Meta.
Qt::KeyboardModifiers toQtModifiers(uint32_t modifiers) {
  Qt::KeyboardModifiers held;
  held.setFlag(Qt::ControlModifier, modifiers & cmdKey);
  held.setFlag(Qt::ShiftModifier, modifiers & shiftKey);
  held.setFlag(Qt::AltModifier, modifiers & optionKey);
  held.setFlag(Qt::MetaModifier, modifiers & controlKey);
  return held;
}

void sendMouse(WindowRef window, QEvent::Type type, HIPoint point, Mouse mouse) {
  // Indexed by the button's number, which must therefore be at most 3. A move names no button; the
  // held ones travel in gButtons.
  constexpr Qt::MouseButton kButtons[] = {Qt::NoButton, Qt::LeftButton, Qt::RightButton,
                                          Qt::MiddleButton};
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : kButtons[mouse.button];
  // Done before sending, since Qt expects the state after the event: a press includes its own
  // button, a release no longer does.
  if (button != Qt::NoButton) gButtons.setFlag(button, type == QEvent::MouseButtonPress);
  QWidget& canvas = canvasOf(window);
  qt_handleMouseEvent(canvas.windowHandle(), toQt(point), canvas.mapToGlobal(toQt(point)), gButtons,
                      button, type, toQtModifiers(mouse.modifiers), ++gClock);
}

void sendKey(QWindow* window, QEvent::Type type, std::string_view name) {
  // Only the first combination of the sequence counts: "Shift+Tab" gives the Tab key with the
  // Shift modifier.
  const QKeyCombination key = QKeySequence(fromUtf8(name), QKeySequence::PortableText)[0];
  if (key.key() == Qt::Key_unknown) throw std::logic_error("no such key: " + std::string(name));
  // Keys below Key_Escape have their character as their code, the others produce no text. So "A"
  // sends the text "a", "Shift+A" sends "A", and "Return" sends none.
  QString text = key.key() < Qt::Key_Escape ? QString(QChar(key.key())) : QString();
  if (!(key.keyboardModifiers() & Qt::ShiftModifier)) text = text.toLower();
  qt_handleKeyEvent(window, type, key.key(), key.keyboardModifiers(), text);
}

bool isInput(const OwnedEvent& event) {
  return event->eventClass() == kEventClassMouse || event->eventClass() == kEventClassKeyboard ||
         event->eventClass() == kEventClassTextInput;
}

QImage grab(WindowRef window) {
  Desktop::instance().display();
  return canvasOf(window).grab().toImage();
}

}  // namespace

void settle() {
  // Events that a handler posts are fetched in a later round, so the loop ends only when nothing
  // is ready at once.
  for (OwnedEvent event; ReceiveNextEvent(kEventDurationNoWait, event) == noErr;)
    SendEventToEventTarget(event.get(), GetEventDispatcherTarget());
}

HIPoint centerOf(HIViewRef view) { return pointIn(view, toCGPoint(view->localRect().center())); }

HIPoint pointIn(HIViewRef view, HIPoint local) {
  // Mouse points count from the content, not from the window's corner. A view at (20, 50) in a
  // window whose content starts at (0, 22) turns the local point (5, 5) into (25, 33).
  return toCGPoint(view->originInWindow() - view->window()->contentOffset() + toQt(local));
}

void moveMouse(WindowRef window, HIPoint point) { sendMouse(window, QEvent::MouseMove, point, {}); }

void pressMouse(WindowRef window, HIPoint point, Mouse mouse) {
  // The jump keeps two clicks in a row too far apart in time for Qt to join them into a double
  // click.
  gClock += kPauseBetweenClicks;
  sendMouse(window, QEvent::MouseButtonPress, point, mouse);
}

void releaseMouse(WindowRef window, HIPoint point, Mouse mouse) {
  sendMouse(window, QEvent::MouseButtonRelease, point, mouse);
}

void click(WindowRef window, HIPoint point, Mouse mouse) {
  pressMouse(window, point, mouse);
  releaseMouse(window, point, mouse);
}

void doubleClick(WindowRef window, HIPoint point) {
  click(window, point);
  // The second press bypasses pressMouse and its pause. If the first press is at 1001, its release
  // is at 1002 and this press at 1003, close enough for a double click.
  sendMouse(window, QEvent::MouseButtonPress, point, {});
  releaseMouse(window, point);
}

void leaveWindow(WindowRef window) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&canvasOf(window), &leave);
}

void turnWheel(WindowRef window, HIPoint point, int notches) {
  QWidget& canvas = canvasOf(window);
  // The angle is counted in eighths of a degree, 120 to a notch, so -2 notches give -240. The held
  // buttons go along, as for a wheel turned during a drag.
  QWheelEvent wheel(toQt(point), canvas.mapToGlobal(toQt(point)), {},
                    {0, notches * QWheelEvent::DefaultDeltasPerStep}, gButtons, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(canvas.windowHandle(), &wheel);
}

void pressKey(WindowRef window, std::string_view key) {
  // The press may close the menu or box and destroy its window. The QPointer is then null and the
  // release is left out.
  const QPointer<QWindow> target = keyWindow(window);
  sendKey(target, QEvent::KeyPress, key);
  if (target) sendKey(target, QEvent::KeyRelease, key);
}

void holdKey(WindowRef window, std::string_view key) {
  sendKey(keyWindow(window), QEvent::KeyPress, key);
}

// Looks for the receiver anew, so for a null window it throws if the press has closed what was
// open.
void releaseKey(WindowRef window, std::string_view key) {
  sendKey(keyWindow(window), QEvent::KeyRelease, key);
}

void type(WindowRef window, std::string_view utf8) {
  // Whole code points are taken, so a character outside the basic plane makes one press and one
  // release with both surrogates in the text.
  for (const char32_t character : fromUtf8(utf8).toUcs4()) {
    const auto modifiers = QChar::isUpper(character) ? Qt::ShiftModifier : Qt::NoModifier;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      // The receiver is looked up for each event, because the one before may have opened or closed
      // a menu. The key is the upper case letter in either case: "a" and "A" differ in Shift and
      // in the text.
      qt_handleKeyEvent(keyWindow(window), type, QChar::toUpper(character), modifiers,
                        QString::fromUcs4(&character, 1));
    }
  }
}

void inputText(WindowRef window, std::string_view utf8, bool confirmed) {
  // Confirmed text comes as a commit string with an empty composition, which also ends the one
  // before.
  QInputMethodEvent input(confirmed ? QString() : fromUtf8(utf8), {});
  if (confirmed) input.setCommitString(fromUtf8(utf8));
  QApplication::sendEvent(&canvasOf(window), &input);
}

void resize(WindowRef window, int width, int height) { canvasOf(window).resize(width, height); }

void move(WindowRef window, int left, int top) {
  // setGeometry places the content itself, whereas QWidget::move would count from the window's
  // frame.
  canvasOf(window).setGeometry({QPoint(left, top), canvasOf(window).size()});
}

void close(WindowRef window) { canvasOf(window).close(); }

HIPoint menuTitleIn(WindowRef window, std::string_view title) {
  QWidget& canvas = canvasOf(window);
  auto* bar = canvas.findChild<QMenuBar*>();
  if (bar) QCoreApplication::sendPostedEvents(bar, QEvent::MetaCall);  // menus made just now
  for (QAction* action : bar ? bar->actions() : QList<QAction*>()) {
    // An action writes a literal ampersand as two, so the title "Cut & Paste" finds "Cut &&
    // Paste".
    if (action->text().replace(u"&&"_qs, u"&"_qs) != fromUtf8(title)) continue;
    return toCGPoint(QPointF(bar->mapTo(&canvas, bar->actionGeometry(action).center())));
  }
  throw std::logic_error("the menu bar has no such menu");
}

std::string helpTagAt(WindowRef window, HIPoint point) {
  QWidget& canvas = canvasOf(window);
  const QPoint local = toQt(point).toPoint();
  // Asking directly skips the delay that a resting mouse would have. With no tag showing, the
  // answer is empty.
  QHelpEvent request(QEvent::ToolTip, local, canvas.mapToGlobal(local));
  QApplication::sendEvent(&canvas, &request);
  return QToolTip::text().toStdString();
}

void whenIdle(std::function<void()> action) {
  EventQueue& queue = EventQueue::instance();
  // A timer fires in whichever Qt loop is running, nested ones included. While input waits, the
  // action is put off by another millisecond; waiting events of other classes do not delay it.
  QTimer::singleShot(std::chrono::milliseconds(1), [&queue, action = std::move(action)] {
    std::ranges::any_of(queue.waiting(), isInput) ? whenIdle(action) : action();
  });
}

uint32_t pixelAt(WindowRef window, HIPoint point) {
  // The mask drops the alpha byte: 0xff308cc6 becomes 0x308cc6.
  return grab(window).pixel(toQt(point).toPoint()) & RGB_MASK;
}

int countPixels(WindowRef window, HIRect area, uint32_t color, int tolerance) {
  const QImage image = grab(window);
  // Parts of the area outside the window are cut off. If nothing is left, bottom is less than top
  // and the count stays 0.
  const QRect inside = toQt(area).toRect() & image.rect();
  int count = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      // The component that differs most decides. 0x308cc6 and 0x308ec0 differ by 0, 2 and 6, so
      // the pixel counts at tolerance 6 but not at 5.
      count += std::max({qAbs(qRed(pixel) - qRed(color)), qAbs(qGreen(pixel) - qGreen(color)),
                         qAbs(qBlue(pixel) - qBlue(color))}) <= tolerance;
    }
  }
  return count;
}

bool saveScreenshot(WindowRef window, const std::string& pngPath) {
  return grab(window).save(QString::fromStdString(pngPath), "PNG");
}

std::string cursorOf(WindowRef window) {
  switch (canvasOf(window).cursor().shape()) {
    case Qt::ArrowCursor: return "arrow";
    case Qt::IBeamCursor: return "ibeam";
    default: return "other";
  }
}

}  // namespace robot
