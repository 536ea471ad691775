/*
 * Holds the state of a window and keeps it in step with its views and its canvas, which exists
 * from the first show until dispose. Setters store a value, push it to the canvas if there is one,
 * and send the matching event. Changes made by the user come back as a queued event that
 * adoptCanvasChanges handles; it goes through storeContent and storeCollapsed, which do not push,
 * so nothing is echoed to the canvas. Mouse events are routed to a view, and focus moves by asking
 * the views concerned.
 */
#include "platform/carbon/windows/Window.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/carbon/core/Application.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/core/StartUp.h"
#include "platform/carbon/qt/Style.h"
#include "platform/carbon/windows/Canvas.h"
#include "platform/carbon/windows/Desktop.h"

namespace carbon {
namespace {

constexpr int kTitleBarHeight = 22;

std::shared_ptr<View> makePane() {
  View* view = Target::create<View>();
  view->features = kHIViewFeatureAllowsSubviews;
  // The pointer shares the ownership that keep() returns while pointing at the view itself.
  return {view->keep(), view};
}

}  // namespace

Window::Window(WindowClass windowClass, WindowAttributes attributes, const QRect& content)
    : modality(windowClass == kMovableModalWindowClass ? kWindowModalityAppModal
                                                       : kWindowModalityNone),
      activationScope(windowClass == kFloatingWindowClass ? kWindowActivationScopeNone
                                                          : kWindowActivationScopeAll),
      class_(windowClass),
      attributes_(attributes),
      content_(content.topLeft(), content.size().expandedTo({0, 0})),
      background_(colors::kWindow),
      root_(makePane()),
      contentView_(makePane()) {
  contentView_->id = kHIViewWindowContentID;
  fitViews();
  root_->addChild(*contentView_);
  root_->becomeRootOf(*this);
}

Window::~Window() = default;

void Window::dispose() {
  // A handler of the dispose event may call this again, and the second call must do nothing.
  if (std::exchange(disposing_, true)) return;
  const auto self = keep();
  send(*makeEvent(kEventWindowDispose));
  visible_ = false;
  root_->dispose();
  canvas_.reset();
  // Must come before the removal below, which drops the modal entries of a window just when it is
  // no longer alive.
  retire();
  Desktop::instance().remove(*this);
}

bool Window::hasTitleBar() const {
  return class_ != kSimpleWindowClass && !has(kWindowNoTitleBarAttribute);
}

// The distance from window to canvas coordinates, as the canvas shows the content without the
// title bar: a point at y 30 in the window is at y 8 on the canvas.
QPoint Window::contentOffset() const { return {0, hasTitleBar() ? kTitleBarHeight : 0}; }

bool Window::isBuiltIn(const View& view) const {
  return &view == root_.get() || &view == contentView_.get();
}

Target* Window::parentTarget() const { return &Application::instance(); }

OwnedEvent Window::makeEvent(uint32_t kind) {
  OwnedEvent event = CreateEvent(kEventClassWindow, kind);
  event->set(kEventParamDirectObject, typeWindowRef, this);
  return event;
}

void Window::setContent(const QRect& content) {
  const auto self = keep();
  const uint32_t changes = storeContent(content);
  if (changes && canvas_) canvas_->mirrorGeometry();
  sendBounds(kEventWindowBoundsChanged, changes);
}

// Negative sizes become 0 before the comparison. Going from 300 by 200 to 300 by 250 at the same
// place returns just the size flag, and 0 means that nothing changed.
uint32_t Window::storeContent(const QRect& wanted) {
  const QRect content(wanted.topLeft(), wanted.size().expandedTo({0, 0}));
  const uint32_t changes =
      (content.topLeft() == content_.topLeft() ? 0u : kWindowBoundsChangeOriginChanged) |
      (content.size() == content_.size() ? 0u : kWindowBoundsChangeSizeChanged);
  content_ = content;
  if (changes & kWindowBoundsChangeSizeChanged) fitViews();
  return changes;
}

void Window::fitViews() {
  // With a title bar of 22, a composited window has its root at (0, 0) and its content at (0, 22).
  // Otherwise the content is at (0, 0) and the root at (0, -22).
  const QPoint contentOrigin = isComposited() ? contentOffset() : QPoint();
  root_->setFrame(QRect(contentOrigin - contentOffset(), structure().size()));
  contentView_->setFrame(QRect(contentOrigin, content_.size()));
}

void Window::sendBounds(uint32_t kind, uint32_t changes) {
  if (!changes) return;
  send(makeEvent(kind)
           ->set(kEventParamAttributes, typeUInt32, changes)
           .set(kEventParamCurrentBounds, typeQDRectangle, toQDRect(content_)));
}

void Window::show() {
  if (visible_ || disposing_) return;
  startUp();
  warnIfHeadless();
  if (!canvas_) canvas_ = std::make_unique<Canvas>(*this);
  // The setters skip a canvas that does not exist yet, so everything stored so far is handed over
  // here.
  canvas_->setWindowModality(isModal() ? Qt::ApplicationModal : Qt::NonModal);
  canvas_->setWindowTitle(title_);
  canvas_->setWindowOpacity(alpha_);
  canvas_->mirrorGeometry();
  if (collapsed_) canvas_->setWindowState(Qt::WindowMinimized);
  canvas_->show();
  // Must be set before the next two calls, since both ignore a window that is not visible.
  visible_ = true;
  root_->invalidate();
  Desktop::instance().putInFront(*this);
}

void Window::hide() {
  // A visible window has a canvas, as show creates it first and dispose clears the flag before
  // deleting it.
  if (std::exchange(visible_, false)) canvas_->hide();
  Desktop::instance().remove(*this);
}

void Window::zoomOut(QSize ideal) {
  startUp();
  const QScreen* screen = QGuiApplication::screenAt(content_.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  // Leaves space for the title bar above the content. A free area from y 25 with height 875 gives
  // y 47 and height 853.
  const QRect room = screen->availableGeometry().adjusted(0, contentOffset().y(), 0, 0);

  const auto self = keep();
  // Zooming out twice must not replace the rectangle that zoomIn returns to.
  if (!unzoomed_) unzoomed_ = content_;
  setContent({room.topLeft(), ideal.boundedTo(room.size())});
  send(*makeEvent(kEventWindowZoomed));
}

void Window::zoomIn() {
  if (!unzoomed_) return;
  const auto self = keep();
  if (canvas_) canvas_->setWindowState(canvas_->windowState() & ~Qt::WindowMaximized);
  // The stored rectangle is cleared before the bounds event goes out, so handlers see the window
  // as no longer zoomed, and the canvas's later report of it is not a second zoom.
  setContent(*std::exchange(unzoomed_, std::nullopt));
  send(*makeEvent(kEventWindowZoomed));
}

void Window::setCollapsed(bool collapsed) {
  if (canvas_)
    canvas_->setWindowState(canvas_->windowState().setFlag(Qt::WindowMinimized, collapsed));
  // Stored at once, so the canvas's later report finds the same value and sends no second event.
  storeCollapsed(collapsed);
}

void Window::storeCollapsed(bool collapsed) {
  if (std::exchange(collapsed_, collapsed) != collapsed)
    send(*makeEvent(collapsed ? kEventWindowCollapsed : kEventWindowExpanded));
}

void Window::setTitle(const QString& title) {
  title_ = title;
  if (canvas_) canvas_->setWindowTitle(title);
}

void Window::setAlpha(float alpha) {
  // clamp would let NaN through, so that becomes opaque; 1.5 becomes 1 and -0.2 becomes 0.
  alpha_ = std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0f, 1.0f);
  if (canvas_) canvas_->setWindowOpacity(alpha_);
}

void Window::setBackground(const QColor& color) {
  if (std::exchange(background_, color) != color) root_->invalidate();
}

OSStatus Window::moveFocus(View* view) {
  if (view == focus_) return noErr;
  // Refused before the present owner is told, so that a hopeless request does not cost it the
  // focus.
  if (view && view->focusPart() == kControlFocusNoPart) return errCouldntSetFocus;
  const auto tell = [](View& target, ControlPartCode part) {
    return target.send(target.makeEvent(kEventControlSetFocusPart)
                           ->set(kEventParamControlPart, typeControlPartCode, part));
  };
  const auto self = keep();
  const auto winner = view ? view->keep() : nullptr;
  // focus_ is not changed here: the view's standard handler does that through storeFocus. If the
  // owner keeps the focus, the move ends below.
  if (focus_) tell(*focus_, kControlFocusNoPart);

  // The loser's handlers may have given the focus away, or back to it: they have the last word.
  if (!view || focus_) return noErr;
  // A handler may have taken the view out of this window.
  if (view->window() != this) return errCouldntSetFocus;
  const OSStatus status = tell(*view, kControlFocusNextPart);
  return status == eventNotHandledErr ? errCouldntSetFocus : status;
}

void Window::storeFocus(View* view) {
  focus_ = view;
  if (canvas_) canvas_->mirrorFocus();
}

void Window::forget(const View& view) {
  // The window holds these as plain pointers, which must not outlive the view.
  if (focus_ == &view) storeFocus(nullptr);
  if (defaultButton == &view) defaultButton = nullptr;
  if (cancelButton == &view) cancelButton = nullptr;
}

OSStatus Window::handleStandardEvent(Event& event) {
  if (event.is(kEventClassMouse, kEventMouseDown)) return handleMouseDown(event);
  if (event.is(kEventClassMouse, kEventMouseWheelMoved)) return handleWheel(event);
  if (event.eventClass() != kEventClassWindow) return eventNotHandledErr;
  switch (event.kind()) {
    case kEventWindowHandleActivate:
    case kEventWindowHandleDeactivate: return noErr;
    case kEventCanvasChanged: adoptCanvasChanges(); return noErr;
    case kEventWindowClose: dispose(); return noErr;
    default: return eventNotHandledErr;
  }
}

OSStatus Window::handleMouseDown(Event& event) {
  const auto button = event.get<EventMouseButton>(kEventParamMouseButton, typeMouseButton);
  View* view =
      button == kEventMouseButtonPrimary ? contentView_->viewForMouseEvent(event) : nullptr;
  if (!view) return eventNotHandledErr;
  // Passes on the global position, which the view converts to its own coordinates, with the
  // modifiers and click count that its click handler reads.
  return view->send(view->makeEvent(kEventControlClick)
                        ->set(kEventParamMouseLocation, typeHIPoint,
                              event.get<HIPoint>(kEventParamMouseLocation, typeHIPoint))
                        .set(kEventParamKeyModifiers, typeUInt32, event.modifiers())
                        .set(kEventParamClickCount, typeUInt32,
                             event.get<uint32_t>(kEventParamClickCount, typeUInt32)));
}

OSStatus Window::handleWheel(Event& event) {
  View* view = contentView_->viewForMouseEvent(event);
  const auto axis = event.get<EventMouseWheelAxis>(kEventParamMouseWheelAxis, typeMouseWheelAxis);
  const auto delta = event.get<int32_t>(kEventParamMouseWheelDelta, typeLongInteger);
  return view && view->scroll(axis, delta) ? noErr : eventNotHandledErr;
}

void Window::adoptCanvasChanges() {
  if (!canvas_) return;
  // All changes are taken at once and the canvas is not touched again, because the handlers called
  // below may dispose the window.
  const Canvas::Changes changes = canvas_->takeChanges();
  // A zoom of our own has already set or cleared unzoomed_, so it does not count. When the user
  // maximizes the window, it is still empty and the states differ.
  const bool zoomed = changes.maximized && *changes.maximized != unzoomed_.has_value();
  // Must come before the new content is stored, as content_ still holds the rectangle to return
  // to.
  if (zoomed) unzoomed_ = *changes.maximized ? std::optional(content_) : std::nullopt;

  const uint32_t moved = changes.content ? storeContent(*changes.content) : 0;
  if (zoomed) send(*makeEvent(kEventWindowZoomed));

  // The end of a drag cannot be told from its middle, so each step is both.
  sendBounds(kEventWindowBoundsChanging, moved);
  sendBounds(kEventWindowBoundsChanged, moved);
  if (changes.minimized) storeCollapsed(*changes.minimized);
  if (changes.active) Desktop::instance().noteNativeActivation(*this, *changes.active);
}

}  // namespace carbon
