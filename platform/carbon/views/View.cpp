// A view's place in the tree, its geometry and its state.

#include "platform/carbon/views/View.h"

#include <algorithm>

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/windows/Window.h"

namespace carbon {

View::~View() {
  // An area can outlive the view if its shared pointer is held elsewhere, and must not point back
  // to a dead view.
  for (const auto& area : trackingAreas) area->view = nullptr;
}

void View::dispose() {
  // A handler may call `dispose` again while it runs; the second call returns here and the first
  // one finishes the work.
  if (std::exchange(disposing_, true)) return;
  const auto self = keep();
  send(*makeEvent(kEventControlDispose));
  disposing();
  while (!children_.empty()) {
    View& child = *children_.back();
    // One that is in the middle of its own disposal finishes later.
    if (child.disposing_) {
      // Its `dispose` would return at once and leave it in `children_`, so this loop would never
      // end. Taking it out here lets the loop go on.
      child.detach();
      child.setWindow(nullptr);
    } else {
      child.dispose();
    }
  }
  send(*CreateEvent(kEventClassHIObject, kEventHIObjectDestruct));
  detach();
  // Reached while `window_` is still set. It is then cleared directly, not through `setWindow`, so
  // no kEventControlOwningWindowChanged is sent for a disposed view.
  if (window_) window_->forget(*this);
  window_ = nullptr;
  retire();
}

// A view contains itself.
bool View::contains(const View& other) const {
  for (const View* view = &other; view; view = view->parent_) {
    if (view == this) return true;
  }
  return false;
}

void View::addChild(View& child) {
  child.detach();
  child.parent_ = this;
  // The end of the list is the front, so a new child lies over its siblings.
  children_.push_back(&child);
  // Needed for a move within one window, where `setWindow` finds nothing to change and returns
  // early.
  child.invalidate();
  child.setWindow(window_);
}

void View::becomeRootOf(Window& window) { setWindow(&window); }

void View::detach() {
  if (!parent_) return;
  // Must come before the parent is cleared, while the view's place in the window can still be
  // worked out. `window_` is left to the caller.
  invalidate();
  std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void View::setWindow(Window* window) {
  if (window == window_) return;
  const auto self = keep();
  Window* original = std::exchange(window_, window);
  if (original) original->forget(*this);
  invalidate();
  // Handlers may change the tree during this loop. The copy keeps each child alive and the
  // iteration valid, and the parent check skips those that have moved away meanwhile. The children
  // send their events before this view does.
  for (const auto& child : keptChildren()) {
    if (child->parent_ == this) child->setWindow(window_);
  }
  send(makeEvent(kEventControlOwningWindowChanged)
           ->set(kEventParamControlOriginalOwningWindow, typeWindowRef, original)
           .set(kEventParamControlCurrentOwningWindow, typeWindowRef, window));
}

std::vector<std::shared_ptr<View>> View::keptChildren() {
  std::vector<std::shared_ptr<View>> kept;
  kept.reserve(children_.size());
  // Each pointer shares ownership with what `keep` returns but points to the View.
  for (View* child : children_) kept.emplace_back(child->keep(), child);
  return kept;
}

Target* View::parentTarget() const { return parent_ ? static_cast<Target*>(parent_) : window_; }

// A view without a window counts as composited, so wherever this is false `window_` is not null.
bool View::isComposited() const { return !window_ || window_->isComposited(); }

void View::setFrame(const QRectF& wanted) {
  // Whatever is asked for, pixel arithmetic must not overflow.
  const auto limit = [](double value, double low) {
    // NaN becomes 0 and the rest is held to 16 bits: an x of 40000 becomes 32767, a width of -5
    // becomes 0.
    return std::isnan(value) ? 0 : std::clamp<double>(value, low, INT16_MAX);
  };
  const QRectF frame(limit(wanted.x(), INT16_MIN), limit(wanted.y(), INT16_MIN),
                     limit(wanted.width(), 0), limit(wanted.height(), 0));
  const QPointF offset = frame.topLeft() - frame_.topLeft();
  const uint32_t changes = (offset.isNull() ? 0u : kWindowBoundsChangeOriginChanged) |
                           (frame.size() == frame_.size() ? 0u : kWindowBoundsChangeSizeChanged);
  if (!changes) return;

  const auto self = keep();
  // Marks the old area; the call after the change marks the new one.
  invalidate();
  frame_ = frame;
  // Without compositing, frames are relative to the window's content and not to the superview, so
  // subviews must be moved along: from (10, 10) to (30, 15) shifts each by (20, 5). They get no
  // bounds event for it.
  if (!isComposited()) shiftDescendants(offset);
  invalidate();
  if (changes & kWindowBoundsChangeSizeChanged) resized();
  send(makeEvent(kEventControlBoundsChanged)
           ->set(kEventParamAttributes, typeUInt32, changes)
           .set(kEventParamCurrentBounds, typeHIRect, toCGRect(frame)));
}

void View::shiftDescendants(QPointF offset) {
  for (View* child : children_) {
    child->frame_.translate(offset);
    child->shiftDescendants(offset);
  }
}

QRectF View::bounds() const { return isComposited() ? QRectF(QPointF(), frame_.size()) : frame_; }

// In a composited window the origins add up along the superviews; otherwise the frame already
// holds the whole way and only the content's offset is missing.
QPointF View::originInWindow() const {
  if (!isComposited()) return frame_.topLeft() + window_->contentOffset();
  return frame_.topLeft() + (parent_ ? parent_->originInWindow() : QPointF());
}

QPointF View::globalFromLocal(QPointF point) const {
  return point + originInWindow() + (window_ ? window_->structure().topLeft() : QPoint());
}

// The mapping is a plain shift, so taking away the global place of the local origin reverses it.
QPointF View::localFromGlobal(QPointF point) const { return point - globalFromLocal({}); }

QRect View::visibleRectInWindow() const { return placeInWindow().visible; }

// Each view's origin builds on its superview's, so both come from one walk up the tree.
View::Place View::placeInWindow() const {
  if (!parent_) {
    const QPointF origin = originInWindow();
    return {origin, visible_ ? localRect().translated(origin.toPoint()) : QRect()};
  }
  const Place above = parent_->placeInWindow();
  const QPointF origin =
      frame_.topLeft() + (isComposited() ? above.origin : window_->contentOffset());
  // The origin is still needed by the subviews, whose visible parts become empty through the
  // intersection with this one.
  if (!visible_) return {origin, {}};
  return {origin, localRect().translated(origin.toPoint()) & above.visible};
}

View* View::viewAt(QPointF pointInWindow) {
  // Rounds down so that -0.5 falls on pixel -1, outside; cutting off the fraction would give 0,
  // inside. Subviews are searched only within this rectangle, so a part that sticks out is not
  // found.
  if (!visible_ || !QRect(originInWindow().toPoint(), localRect().size())
                        .contains(std::floor(pointInWindow.x()), std::floor(pointInWindow.y())))
    return nullptr;
  // Goes from front to back, so that the topmost of overlapping subviews wins.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (View* found = (*child)->viewAt(pointInWindow)) return found;
  }
  return this;
}

bool View::isVisible() const { return visible_ && (!parent_ || parent_->isVisible()); }

void View::setVisible(bool visible) {
  if (visible == visible_) return;
  // Marked on both sides of the change, so that one of the two calls falls while the view is
  // visible, whether it is being shown or hidden.
  invalidate();
  visible_ = visible;
  invalidate();
  send(*makeEvent(kEventControlVisibilityChanged));
}

bool View::isEnabled() const { return enabled_ && (!parent_ || parent_->isEnabled()); }

void View::setEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) invalidate();
}

bool View::hasFocus() const { return window_ && window_->focus() == this; }

void View::setValue(int32_t value) {
  // std::clamp needs an upper limit no lower than the lower one. With a minimum of 5 and a maximum
  // of 0 the value becomes 5.
  value = std::clamp(value, minimum_, std::max(minimum_, maximum_));
  if (value == value_) return;
  value_ = value;
  invalidate();
  send(*makeEvent(kEventControlValueFieldChanged));
}

void View::setRange(int32_t minimum, int32_t maximum) {
  if (minimum == minimum_ && maximum == maximum_) return;
  minimum_ = minimum;
  maximum_ = maximum;
  // A value of 80 becomes 50 in a range of 0 to 50. This sends no value event; subclasses learn of
  // the new range through `rangeChanged`.
  value_ = std::clamp(value_, minimum_, std::max(minimum_, maximum_));
  invalidate();
  rangeChanged();
}

void View::setTitle(const QString& title) {
  title_ = title;
  invalidate();
}

void View::setFontStyle(const ControlFontStyleRec& style) {
  fontStyle_ = style;
  invalidate();
}

OSStatus View::setData(ControlPartCode, OSType, size_t, const void*) { return errDataNotSupported; }

OSStatus View::getData(ControlPartCode, OSType, size_t, void*, size_t*) {
  return errDataNotSupported;
}

OwnedEvent View::makeEvent(uint32_t kind) {
  OwnedEvent event = CreateEvent(kEventClassControl, kind);
  event->set(kEventParamDirectObject, typeControlRef, this);
  return event;
}

void placeControl(View& view, WindowRef window, const QDRect* bounds) {
  if (bounds) view.setFrame(toQt(*bounds));
  // If no such window is found, the view stays without one and can be added to a superview later.
  if (Target::find<Window>(window)) window->contentView().addChild(view);
}

}  // namespace carbon
