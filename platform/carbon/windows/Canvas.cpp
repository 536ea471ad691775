/*
 * Puts a window's drawn pixels on the screen and carries state between the window and Qt. The
 * window pushes geometry and focus out through the mirror methods. In the other direction, Qt's
 * events about geometry, state and activation are folded into one queued event, and the window
 * then collects the differences with takeChanges. Geometry requests are remembered, so that their
 * late echoes are not taken for the user's doing. Painting copies the surface and runs no view's
 * drawing.
 */
#include "platform/carbon/windows/Canvas.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

#include "platform/carbon/core/EventQueue.h"
#include "platform/carbon/windows/Window.h"

namespace carbon {
namespace {

constexpr size_t kRememberedRequests = 8;

template <class Part>
void remember(std::vector<Part>& requests, const Part& part) {
  // At the limit the oldest request is forgotten, so the list stays bounded even if the window
  // manager never answers.
  if (requests.size() == kRememberedRequests) requests.erase(requests.begin());
  requests.push_back(part);
}

// Whether `actual` confirms one of `requests`. Confirming the newest confirms them all.
template <class Part>
bool isConfirmation(std::vector<Part>& requests, const Part& actual) {
  // With A, B and C requested, an actual B is a late echo and the list stays, as C is still due.
  // An actual C reduces the list to C, and a B after that counts as a change.
  if (!requests.empty() && requests.back() == actual) {
    requests = {actual};
    return true;
  }
  return std::ranges::count(requests, actual) > 0;
}

Qt::WindowFlags flagsFor(const Window& window) {
  Qt::WindowFlags flags = Qt::Window;
  if (window.isModal()) flags = Qt::Dialog;
  if (window.windowClass() == kFloatingWindowClass) flags = Qt::Tool;
  if (!window.hasTitleBar()) return flags | Qt::FramelessWindowHint;

  // CustomizeWindowHint drops Qt's default title bar buttons, so that just those the attributes
  // name appear.
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  flags.setFlag(Qt::WindowCloseButtonHint, window.has(kWindowCloseBoxAttribute));
  flags.setFlag(Qt::WindowMinimizeButtonHint, window.has(kWindowCollapseBoxAttribute));
  flags.setFlag(Qt::WindowMaximizeButtonHint, window.has(kWindowFullZoomAttribute));
  return flags;
}

// Stores the new state and reports it once: going from false to true gives true, and asking again
// gives nothing.
std::optional<bool> takeChange(bool& was, bool is) {
  return std::exchange(was, is) == is ? std::nullopt : std::optional(is);
}

}  // namespace

Canvas::Canvas(Window& window)
    : QWidget(nullptr, flagsFor(window)), window_(window), input_(window) {
  // Qt no longer clears the widget before a paint, so paintEvent must cover every pixel it is
  // asked for.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_QuitOnClose, false);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setFocus();
  mirrorFocus();
}

void Canvas::mirrorGeometry() {
  // The content may be empty, but the canvas asks for at least 1 by 1. The enlarged size is the
  // one remembered, so for a content 0 wide a confirmed width of 1 is no change and the content
  // stays 0 wide.
  const QRect wanted(window_.content().topLeft(), window_.content().size().expandedTo({1, 1}));
  remember(requestedPlaces_, wanted.topLeft());
  remember(requestedSizes_, wanted.size());
  // The fixed size has to follow each request, as an older one would hold setGeometry to the
  // former size.
  if (!window_.has(kWindowResizableAttribute)) setFixedSize(wanted.size());
  setGeometry(wanted);
}

void Canvas::mirrorFocus() {
  setAttribute(Qt::WA_InputMethodEnabled, window_.focus() && window_.focus()->takesTextInput());
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

Canvas::Changes Canvas::takeChanges() {
  // Cleared before the state is read, so that a later change queues a new event.
  changesPosted_ = false;
  return {.content = takeGeometryChange(),
          .maximized = takeChange(wasMaximized_, windowState() & Qt::WindowMaximized),
          .minimized = takeChange(wasMinimized_, isMinimized()),
          .active = takeChange(wasActive_, QGuiApplication::focusWindow() == windowHandle())};
}

std::optional<QRect> Canvas::takeGeometryChange() {
  const QRect actual = geometry();
  // Both lists are checked before any return, because the check also drops requests that are done
  // with.
  const bool moved = !isConfirmation(requestedPlaces_, actual.topLeft());
  const bool sized = !isConfirmation(requestedSizes_, actual.size());
  if (!isVisible() || isMinimized() || (!moved && !sized)) return std::nullopt;
  // A real change overrules whatever was still requested, so both lists start again from the
  // actual geometry.
  requestedPlaces_ = {actual.topLeft()};
  requestedSizes_ = {actual.size()};
  return actual;
}

bool Canvas::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
      // Qt must not close the widget by itself. The window goes when it handles the queued event,
      // and it may decline.
      event->ignore();
      post(kEventWindowClose);
      return true;
    case QEvent::ToolTip: showHelp(*static_cast<QHelpEvent*>(event)); return true;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::ActivationChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // A drag brings many moves and resizes; until takeChanges runs, they share one queued event.
      if (!std::exchange(changesPosted_, true)) post(Window::kEventCanvasChanged);
      return QWidget::event(event);
    default: return input_.translate(*event) || QWidget::event(event);
  }
}

void Canvas::post(uint32_t windowEventKind) {
  EventQueue::instance().post(window_.makeEvent(windowEventKind));
}

void Canvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const Surface& surface = window_.surface();
  const QImage& pixels = surface.pixels();
  // Opaque pixels cover the canvas, unless its size changed since they were drawn. Laying the
  // background beneath them too would write every pixel twice.
  const QRect covered = surface.mayBeTranslucent()
                            ? QRect()
                            : QRect(QPoint(), pixels.deviceIndependentSize().toSize());
  for (const QRect& part : QRegion(event->rect()).subtracted(covered))
    painter.fillRect(part, window_.background());
  painter.drawImage(0, 0, pixels);
}

QVariant Canvas::inputMethodQuery(Qt::InputMethodQuery query) const {
  const View* focus = window_.focus();
  if (!focus || !focus->takesTextInput() || query == Qt::ImEnabled)
    return QWidget::inputMethodQuery(query);
  const QVariant answer = focus->inputMethodQuery(query);
  if (answer.typeId() != QMetaType::QRect && answer.typeId() != QMetaType::QRectF) return answer;
  // The view answers in its own coordinates, Qt expects the canvas's. A caret at (5, 3) in a view
  // at (10, 52), under a title bar of 22, comes out at (15, 33).
  return answer.toRectF().translated(focus->originInWindow() - window_.contentOffset());
}

void Canvas::showHelp(const QHelpEvent& request) {
  const QPoint offset = window_.contentOffset();
  const View* view = window_.contentView().viewAt(request.pos() + offset);
  // Taken before the search for a text climbs to the parents, so the tip belongs to the view under
  // the mouse even if a parent supplies the words.
  const QRect area = view ? view->visibleRectInWindow().translated(-offset) : rect();
  while (view && view->helpText.value_or(QString()).isEmpty()) view = view->parent();
  const QString text = (view ? view->helpText : window_.helpText).value_or(QString());

  // Qt would take a text that looks like markup for markup.
  const QString plain = Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
  // An empty text makes Qt hide a tip that is still showing.
  QToolTip::showText(request.globalPos(), plain, this, area);
}

}  // namespace carbon
