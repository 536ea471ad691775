/*
 * Gives every widget operation its base behaviour. Most calls go to the peer when there is one;
 * without it they use a default taken from the element or the framework, or throw kNotSupported.
 * Location and size are set separately but reach the platform together: both are gathered in the
 * cached bounds, and setBounds is called once both are known. What happens on the platform travels
 * the other way, through callHandler, putProperty and propertyChanged, to the element.
 */
#include "ui/core/widget/UIWidget.h"

#include "ui/core/Factory.h"
#include "ui/core/Scaling.h"
#include "ui/core/widget/UIWidgetGState.h"
#include "ui/core/window/WindowElement.h"
#include "ui/events/KeyState.h"

namespace Wexel {

UIWidget::~UIWidget() = default;

// The peer must not be null. It is stored before attach runs, because attach asks this widget for
// its graphics state, which by default comes from the peer.
void UIWidget::adoptPeer(std::unique_ptr<UIWidget> peer) {
  peer_ = std::move(peer);
  peer_->attach(*this);
}

void UIWidget::attach(UIWidget& owner) {
  owner_ = &owner;
  UIWidgetGState& state = getGState();
  // An owner that does not override getGState answers with the peer's own state. Linking that
  // state to itself would make it its own peer, and its forwarded calls would never end.
  if (&state != &owner.getGState()) state.attach(owner.getGState());
}

UIWidget& UIWidget::requirePeer() const {
  if (!peer_) throw RuntimeError(kNotSupported);
  return *peer_;
}

void UIWidget::nativeDisposed(void*) {}

void UIWidget::installEventHandlers() { throw RuntimeError(kNotSupported); }

void UIWidget::removeEventHandlers() { throw RuntimeError(kNotSupported); }

// With a peer, only the peer's answer counts; the flag here matters to a widget that stands alone.
bool UIWidget::isValid() { return peer_ ? peer_->isValid() : valid_; }

void UIWidget::invalidate() {
  if (peer_) peer_->invalidate();
  valid_ = false;
}

UIWidgetGState& UIWidget::getGState() {
  return peer_ ? peer_->getGState() : UIWidgetGState::getPlaceholder();
}

bool UIWidget::ownsNativeHandle() { return peer_ ? peer_->ownsNativeHandle() : ownsNativeHandle_; }

void* UIWidget::getNativeHandle() { return peer_ ? peer_->getNativeHandle() : nullptr; }

// The template in the header casts the result statically, so an override must return exactly the
// interface that the id names.
WidgetInterface* UIWidget::getInterface(WidgetInterfaceId id) {
  return peer_ ? peer_->getInterface(id) : nullptr;
}

Size UIWidget::getMaximumSize() {
  if (peer_) return peer_->getMaximumSize();
  return Factory::require().getFrameworkInfo().getMaximumElementSize();
}

Size UIWidget::getMinimumSize() { return peer_ ? peer_->getMinimumSize() : Size{}; }

Size UIWidget::getFrameSize(Size contentSize) {
  return peer_ ? peer_->getFrameSize(contentSize) : contentSize;
}

Position UIWidget::getLocation() {
  if (peer_) return peer_->getLocation();
  const Rect bounds = readBounds();
  return {saturate(bounds.left), saturate(bounds.top)};
}

// The flag is tested along with the cache, which starts at zero. A first move to 0, 0 is thus
// still recorded and not taken for a repeat. If the size 200 by 100 follows, setBounds gets 0, 0,
// 200, 100.
void UIWidget::setLocation(Position location) {
  if (peer_) return peer_->setLocation(location);
  if (hasLocation_ && cachedBounds_.left == location.x && cachedBounds_.top == location.y) return;
  cachedBounds_.moveTo(location.x, location.y);
  hasLocation_ = true;
  pushCachedBounds();
}

Size UIWidget::getSize() {
  if (peer_) return peer_->getSize();
  const Rect bounds = readBounds();
  return {toExtent(bounds.width()), toExtent(bounds.height())};
}

// The top left corner stays and the far edges move. A repeated size is skipped only once the
// location is known too; before that, pushing does nothing anyway.
void UIWidget::setSize(Size size) {
  if (peer_) return peer_->setSize(size);
  const bool isSame = cachedBounds_.width() == size.width && cachedBounds_.height() == size.height;
  if (hasCachedBounds() && isSame) return;
  cachedBounds_.right = cachedBounds_.left + size.width;
  cachedBounds_.bottom = cachedBounds_.top + size.height;
  hasSize_ = true;
  pushCachedBounds();
}

// Records bounds without calling setBounds, and marks both halves as known. A later setLocation or
// setSize with the same values is then skipped.
void UIWidget::setCachedBounds(const Rect& bounds) {
  cachedBounds_ = bounds;
  hasLocation_ = true;
  hasSize_ = true;
}

// The cache follows the native bounds only when it is complete. If just the location 40, 30 has
// been set, asking for the size must not overwrite it with the place the native object has now.
Rect UIWidget::readBounds() {
  const Rect bounds = getBounds();
  if (hasCachedBounds()) cachedBounds_ = bounds;
  return bounds;
}

void UIWidget::pushCachedBounds() {
  // A copy, since the subclass may read its native bounds into the cache on the way.
  if (hasCachedBounds()) setBounds(Rect(cachedBounds_));
}

bool UIWidget::canTakeFocus() {
  if (peer_) return peer_->canTakeFocus();
  // The flag comes first: isEnabled and isVisible throw in a widget that supports neither, and are
  // not reached for an element that never takes the focus.
  return element_.hasCreationFlag(CreationFlag::kTakesFocus) && isEnabled() && isVisible();
}

bool UIWidget::moveFocus(bool forward, bool ascend) {
  if (peer_) return peer_->moveFocus(forward, ascend);
  ElementBase* parent = getParentElement();
  return parent && parent->moveFocus(&element_, forward, ascend);
}

bool UIWidget::moveFocusFrom(UIWidget* from, bool forward, bool ascend) {
  if (peer_) return peer_->moveFocusFrom(from, forward, ascend);
  return element_.moveFocus(from ? &from->getElement() : nullptr, forward, ascend);
}

ElementList UIWidget::getChildren() const { return element_.getChildren(); }

ElementBase* UIWidget::getParentElement() const { return element_.getValidParent(); }

ElementBase* UIWidget::getWindowElement(bool aliveOnly) const {
  return element_.getWindow(aliveOnly);
}

// Null for an element without a valid parent, and also while the parent has no widget.
UIWidget* UIWidget::getParentWidget() const {
  const ElementBase* parent = getParentElement();
  return parent ? parent->getWidget() : nullptr;
}

Code UIWidget::callHandler(const String& callback, const Array& args, Variant& result,
                           Error* errors) {
  if (peer_) return peer_->callHandler(callback, args, result, errors);
  return element_.fireEvent(callback, args, result, errors);
}

// Drops the handler's result and collects no errors; only the code comes back. It goes through the
// virtual overload, so an override sees these calls too.
Code UIWidget::callHandler(const String& callback) {
  Variant result;
  return callHandler(callback, {}, result, nullptr);
}

bool UIWidget::putProperty(int32_t id, const Variant& value) {
  if (peer_) return peer_->putProperty(id, value);
  bool changed = false;
  element_.setStoredValue(id, value, false, &changed);
  return changed;
}

bool UIWidget::propertyChanged(int32_t id) {
  return peer_ ? peer_->propertyChanged(id) : element_.hasPropertyChanged(id);
}

// The key first goes down to the innermost peer and from there to the widget of the parent
// element, not back to the owner, so it cannot circle. At the top, with no parent widget, the
// answer is false.
bool UIWidget::handleNavigationKey(UIEvent& event, const KeyState& key) {
  UIWidget* next = peer_ ? peer_.get() : getParentWidget();
  return next && next->handleNavigationKey(event, key);
}

// The rest has no default: only a peer can answer it.

Size UIWidget::getPreferredSize() { return requirePeer().getPreferredSize(); }
Insets UIWidget::getInsets() { return requirePeer().getInsets(); }
Rect UIWidget::getWindowBounds() { return requirePeer().getWindowBounds(); }
// The default getLocation, setLocation, getSize and setSize rest on this pair, so a widget without
// a peer must override both to be placed.
Rect UIWidget::getBounds() { return requirePeer().getBounds(); }
void UIWidget::setBounds(const Rect& bounds) { requirePeer().setBounds(bounds); }
bool UIWidget::hasFocus() { return requirePeer().hasFocus(); }
void UIWidget::setFocus(bool focus) { requirePeer().setFocus(focus); }
bool UIWidget::isEnabled() { return requirePeer().isEnabled(); }
void UIWidget::setEnabled(bool enabled) { requirePeer().setEnabled(enabled); }
bool UIWidget::isVisible() { return requirePeer().isVisible(); }
void UIWidget::setVisible(bool visible) { requirePeer().setVisible(visible); }
void UIWidget::show(bool visible) { requirePeer().show(visible); }
String UIWidget::getTitle() { return requirePeer().getTitle(); }
void UIWidget::setTitle(const String& title) { requirePeer().setTitle(title); }
String UIWidget::getText() { return requirePeer().getText(); }
void UIWidget::setText(const String& text) { requirePeer().setText(text); }
String UIWidget::getHelpTip() { return requirePeer().getHelpTip(); }
void UIWidget::setHelpTip(const String& tip) { requirePeer().setHelpTip(tip); }
String UIWidget::getJustify() { return requirePeer().getJustify(); }
void UIWidget::setJustify(const String& justify) { requirePeer().setJustify(justify); }
UIWidget::TextRange UIWidget::getTextSelection() { return requirePeer().getTextSelection(); }
void UIWidget::setTextSelection(TextRange range) { requirePeer().setTextSelection(range); }
UIImage* UIWidget::getImage() { return requirePeer().getImage(); }
void UIWidget::setImage(UIImage* image) { requirePeer().setImage(image); }
bool UIWidget::getBoolValue() { return requirePeer().getBoolValue(); }
void UIWidget::setBoolValue(bool value) { requirePeer().setBoolValue(value); }
UIWidget::RangeValue UIWidget::getValue() { return requirePeer().getValue(); }
void UIWidget::setValue(const RangeValue& value) { requirePeer().setValue(value); }
UIWidget::Deltas UIWidget::getDeltas() { return requirePeer().getDeltas(); }
void UIWidget::setDeltas(Deltas deltas) { requirePeer().setDeltas(deltas); }
void UIWidget::notify(const String& callback, const Array& args) {
  requirePeer().notify(callback, args);
}
// Without a peer this throws instead of answering false, so a missing event path is not mistaken
// for an unhandled event.
bool UIWidget::handleEvent(UIEvent& event, int32_t& status) {
  return requirePeer().handleEvent(event, status);
}
bool UIWidget::callNextHandler(UIEvent& event, int32_t& status) {
  return requirePeer().callNextHandler(event, status);
}
KeyState UIWidget::getKeyState(UIEvent& event) { return requirePeer().getKeyState(event); }

}  // namespace Wexel
