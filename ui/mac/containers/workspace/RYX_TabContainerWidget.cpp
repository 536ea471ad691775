/*
 * Keeps a widget and a native view of the library in step. Attaching a view registers it and gives
 * it an event handler, a tracking area and mouse routing; disposal undoes this, and a null `view_`
 * marks a widget without a view. Geometry, visibility and activation are asked for on request,
 * climbing from view to group to window through one holder entry. Events become script callbacks
 * and, unless the widget takes them, go on to the next handler. Activation and closing also update
 * the stored properties that later decide whether a callback is due.
 */
#include "ui/mac/containers/workspace/RYX_TabContainerWidget.h"

#include "ui/core/Scaling.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/window/WindowElement.h"
#include "ui/mac/containers/events/MacOS_MouseEventRouter.h"
#include "ui/mac/containers/events/MacOS_WidgetRegistry.h"
#include "ui/mac/containers/events/MouseInput.h"
#include "ui/mac/containers/events/MouseTrackingEvents.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/workspace/RYX_SuiteGuard.h"
#include "ui/mac/containers/workspace/RYX_TabContainerGState.h"

namespace Wexel {
namespace {

constexpr int32_t kWorkspaceInterface = 'WsID';

constexpr EventTypeSpec kControlEvents[] = {
    {kEventClassControl, kEventControlBoundsChanged},
    {kEventClassControl, kEventControlVisibilityChanged},
    {kEventClassControl, kEventControlTrackingAreaEntered},
    {kEventClassControl, kEventControlTrackingAreaExited},
    {kEventClassControl, kEventControlDispose},
};

constexpr EventTypeSpec kCloseEvent[] = {{kEventClassRYXWidget, kEventRYXWidgetClose}};

// The handler starts with this joined list; `addEventTypes` extends it later for a subclass.
constexpr auto kEventTypes = joinEventTypes(kControlEvents, kMouseTrackingEvents, kCloseEvent);

// Only these kinds are offered to the script's mouse handling. Another kind, such as
// kEventMouseWheelMoved, goes straight to the next handler.
bool isRoutedMouseKind(uint32_t kind) {
  switch (kind) {
    case kEventMouseDown:
    case kEventMouseUp:
    case kEventMouseMoved:
    case kEventMouseDragged:
    case kEventMouseEntered:
    case kEventMouseExited: return true;
    default: return false;
  }
}

}  // namespace

RYX_Size RYX_toLibrarySize(double width, double height) {
  return {width == 0 ? 1.0f : static_cast<float>(width),
          height == 0 ? 1.0f : static_cast<float>(height)};
}

RYX_TabContainerWidget::RYX_TabContainerWidget(ElementBase& element) : CarbonEventWidget(element) {}

RYX_TabContainerWidget::~RYX_TabContainerWidget() {
  // The graphics state refers back to this widget, so it goes while the widget's own members still
  // exist.
  gstate_.reset();
  // A virtual call from a destructor reaches this class's version, not an override in a subclass,
  // whose part is already destroyed.
  disposeView(true);
}

void RYX_TabContainerWidget::setGState(std::unique_ptr<RYX_TabContainerGState> gstate) {
  gstate_ = std::move(gstate);
}

UIWorkspace::Placement RYX_TabContainerWidget::queryPlacement() {
  const Variant name = getElement().getProperty(PropertyID::kName);
  if (!name.isDefined() || name.isNull()) return {};
  UIWorkspace* workspace = getWorkspace();
  if (!workspace) throw RuntimeError(kInternalError);
  const Variant locator = getElement().getCreationProperty("locator");
  return workspace->queryElement(
      name.getString(), locator.isDefined() && !locator.isNull() ? locator.getString() : String());
}

void RYX_TabContainerWidget::readCloseKey() {
  const Variant shortcut = getElement().getCreationProperty("closeOnKey");
  if (shortcut.isDefined() && !shortcut.isNull()) closeOnKey_.parseShortcut(shortcut.getString());
}

// ---- The view

void RYX_TabContainerWidget::attachView(HIViewRef view) {
  view_ = view;
  MacOS_WidgetRegistry::instance().addWidget(view, *this);
  handler_ = MacOS_WidgetRegistry::installHandler(GetControlEventTarget(view), kEventTypes, view);

  // The area follows the view's own bounds, which start at its corner.
  const HIRect shape = MacOS_getViewBounds(view);
  checkOSStatus(HIViewNewTrackingArea(view, &shape, kTrackingAreaID, &trackingArea_));
  MacOS_MouseEventRouter::instance().addView(view);
}

// Needs the handler that `attachView` installs, so a subclass must run the base `attachView`
// before calling this.
void RYX_TabContainerWidget::addEventTypes(std::span<const EventTypeSpec> types) {
  checkOSStatus(AddEventTypesToHandler(handler_, types));
}

void RYX_TabContainerWidget::disposeView(bool final) {
  if (!view_) return;
  // Clearing `view_` first makes any later disposal return at once. After the view's own dispose
  // event, the destructor therefore finds nothing left to do and does not ask the library to
  // dispose the view a second time.
  const HIViewRef view = std::exchange(view_, nullptr);
  MacOS_MouseEventRouter::instance().removeView(view);
  if (trackingArea_) MacOS_disposeTrackingArea(trackingArea_);

  // `attach` moves the registration to the owner, so the entry has to be removed under the widget
  // that holds it now.
  UIWidget& registered = hasOwner() ? *getOwner() : *this;
  MacOS_WidgetRegistry::instance().removeWidget(view, registered);
  if (handler_) RemoveEventHandler(std::exchange(handler_, nullptr));

  if (!final || !ownsNativeHandle()) return;
  // The final disposal runs from the destructor, where an escaping exception would end the
  // program, so an error is only traced.
  try {
    RYX_SuiteGuard().call(&RYX_Suite::disposeView, view);
  } catch (const Error& error) {
    getElement().traceError("disposing the view: " + error.getFullText());
  }
}

void RYX_TabContainerWidget::reshapeTrackingArea() {
  if (!trackingArea_) return;
  // The tracking area keeps the shape it was given, so it needs the view's new bounds after each
  // change.
  const HIRect shape = MacOS_getViewBounds(view_);
  checkOSStatus(HIViewChangeTrackingArea(trackingArea_, &shape));
}

void RYX_TabContainerWidget::attach(UIWidget& owner) {
  if (view_) {
    MacOS_WidgetRegistry& registry = MacOS_WidgetRegistry::instance();
    // From here on the registry leads from the view to the owner instead of this widget. Without a
    // view there is no entry to move.
    registry.removeWidget(view_, *this);
    registry.addWidget(view_, owner);
  }
  UIWidget::attach(owner);
}

UIWidgetGState& RYX_TabContainerWidget::getGState() {
  // The base class's state answers until a subclass has handed over its own, which happens only
  // after the view is attached.
  return gstate_ ? static_cast<UIWidgetGState&>(*gstate_) : UIWidget::getGState();
}

WidgetInterface* RYX_TabContainerWidget::getInterface(WidgetInterfaceId id) {
  // The tab interface is a second base class, so this cast may shift the pointer. It has to be
  // made here, where the full type is known.
  if (id == WidgetInterfaceId::kTab) return static_cast<UIWidgetTabInterface*>(this);
  return UIWidget::getInterface(id);
}

// ---- Where the view is

RYX_Object RYX_TabContainerWidget::getGroup() {
  RYX_Object group = nullptr;
  RYX_SuiteGuard().call(&RYX_Suite::getHolder, view_, &group);
  return group;
}

RYX_Object RYX_TabContainerWidget::getFloatingWindow() {
  const RYX_SuiteGuard guard;
  RYX_Object window = nullptr;
  // The same entry climbs one level per call: the group holds the view, and the window holds the
  // group. `isFloating` answers with a bool rather than a status, so it is fetched with `require`
  // instead of run by `call`.
  guard.call(&RYX_Suite::getHolder, getGroup(), &window);
  return window && guard.require(&RYX_Suite::isFloating)(window) ? window : nullptr;
}

UIWorkspace* RYX_TabContainerWidget::getWorkspace() {
  WindowElement* window = getElement().getWindow(true);
  return window ? static_cast<UIWorkspace*>(window->getAs(kWorkspaceInterface)) : nullptr;
}

UIWidget* RYX_TabContainerWidget::getWindowWidget() {
  WindowElement* window = getElement().getWindow(true);
  return window ? window->getWidget() : nullptr;
}

bool RYX_TabContainerWidget::hasFocus() {
  const RYX_SuiteGuard guard;
  HIViewRef active = nullptr;
  guard.call(&RYX_Suite::getActiveTab, getGroup(), &active);
  return active == view_;
}

// A script's "active" is stored before it reaches the library, so the library's answer that the
// tab is active no longer reads as a change; the request remembers that it is news.
void RYX_TabContainerWidget::setFocus(bool focus) {
  const RYX_SuiteGuard guard;
  if (focus) {
    // Asked before the activation, because afterwards the tab would normally be the active one
    // anyway. Asking for a tab that is already active leaves the flag false, so the request alone
    // does not cause another "onActivate".
    activationAsked_ = !hasFocus();
    guard.call(&RYX_Suite::activateTab, getGroup(), view_);
  } else {
    activationAsked_ = false;
    guard.call(&RYX_Suite::deactivateTabs, getGroup(), 1);
  }
}

Rect RYX_TabContainerWidget::getBounds() {
  HIRect frame;
  checkOSStatus(HIViewGetFrame(view_, &frame));
  const Rect bounds = MacOS_fromCGRect(frame);
  setCachedBounds(bounds);
  return bounds;
}

void RYX_TabContainerWidget::setBounds(const Rect& bounds) {
  setLocation({saturate(bounds.left), saturate(bounds.top)});
  setSize({toExtent(bounds.width()), toExtent(bounds.height())});
}

bool RYX_TabContainerWidget::isEnabled() { return HIViewIsEnabled(view_, nullptr); }

void RYX_TabContainerWidget::setEnabled(bool enabled) {
  checkOSStatus(HIViewSetEnabled(view_, enabled));
}

Position RYX_TabContainerWidget::getLocation() {
  const RYX_Object window = getFloatingWindow();
  if (!window) return {};
  const RYX_SuiteGuard guard;
  RYX_Point location;
  // A refusal reads as 0, 0 instead of throwing, which is why this does not use `call`. Fractions
  // are cut off on success: 10.7 becomes 10.
  if (guard.require(&RYX_Suite::getWindowLocation)(window, &location) != noErr) return {};
  return {static_cast<int32_t>(location.x), static_cast<int32_t>(location.y)};
}

// A location that the library refuses is recorded as 0, 0.
void RYX_TabContainerWidget::setLocation(Position location) {
  if (const RYX_Object window = getFloatingWindow()) {
    const RYX_SuiteGuard guard;
    const RYX_Point point{static_cast<float>(location.x), static_cast<float>(location.y)};
    if (guard.require(&RYX_Suite::setWindowLocation)(window, point) != noErr) location = {};
  }
  // Outside a floating window the library is not asked, and the base class receives the location
  // as passed, while `getLocation` still answers 0, 0.
  UIWidget::setLocation(location);
}

// A tab counts as visible only when nothing from the view up to its window is hidden and its group
// is open. The group is asked only after the first test passes.
bool RYX_TabContainerWidget::isVisible() { return !isHiddenInChain() && !isGroupClosed(); }

void RYX_TabContainerWidget::show(bool visible) {
  RYX_SuiteGuard().call(&RYX_Suite::setHidden, view_, !visible);
}

void RYX_TabContainerWidget::setNeedsDisplay() { MacOS_markForDisplay(view_); }

bool RYX_TabContainerWidget::isGroupClosed() {
  const RYX_SuiteGuard guard;
  RYX_Object group = nullptr;
  // A view without a group, or whose group cannot be found, counts as closed, so a failure here
  // must not throw as it would in `getGroup`.
  if (guard.require(&RYX_Suite::getHolder)(view_, &group) != noErr || !group) return true;
  bool open = false;
  guard.call(&RYX_Suite::isGroupOpen, group, &open);
  return !open;
}

// Climbs from the view through its group to the window, as long as nothing is hidden.
bool RYX_TabContainerWidget::isHiddenInChain() {
  const RYX_SuiteGuard guard;
  const auto isHidden = guard.require(&RYX_Suite::isHidden);
  const auto getHolder = guard.require(&RYX_Suite::getHolder);
  bool hidden = false;
  RYX_SuiteGuard::checkStatus(isHidden(view_, &hidden));
  // A failed or empty holder lookup marks the top of the chain, whereas a failed hidden query
  // throws. For a shown view in a hidden group, the first round sets `hidden` from the group and
  // the loop ends without asking the window.
  for (RYX_Object object = view_; !hidden;) {
    RYX_Object holder = nullptr;
    if (getHolder(object, &holder) != noErr || !holder) break;
    RYX_SuiteGuard::checkStatus(isHidden(holder, &hidden));
    object = holder;
  }
  return hidden;
}

bool RYX_TabContainerWidget::isActiveAndEnabled() {
  return HIViewIsEnabled(view_, nullptr) && HIViewIsActive(view_);
}

// ---- Events

OSStatus RYX_TabContainerWidget::handleControlEvent(CarbonUIEvent& event) {
  switch (event.getKind()) {
    case kEventControlBoundsChanged: {
      // The later handlers run first, so the script's callbacks come after the library has dealt
      // with the change. One event covers moving and resizing, and both callbacks run even if only
      // one of the two changed.
      const OSStatus status = passOn(event);
      notifyMove(true);
      notifyResize(true);
      // The callbacks above run script code, which may have let go of the view, so it is tested
      // only now.
      if (view_) reshapeTrackingArea();
      return status;
    }
    case kEventControlVisibilityChanged:
      if (view_ && HIViewIsVisible(view_)) visibilityShown();
      return passOn(event);
    case kEventControlTrackingAreaEntered:
    case kEventControlTrackingAreaExited: {
      // The event goes on to the later handlers only when retargeting fails.
      const OSStatus status = MacOS_retargetMouseEvent(view_, event.getEventRef());
      return status == noErr ? status : passOn(event);
    }
    // The view is already going, so this disposal is not final and the library is not asked to
    // dispose it. `view_` is null by the time the event is passed on.
    case kEventControlDispose: disposeView(false); return passOn(event);
    default: return passOn(event);
  }
}

OSStatus RYX_TabContainerWidget::handleMouseEvent(CarbonUIEvent& event) {
  if (isRoutedMouseKind(event.getKind()) && MacOS_notifyMouseEvent(event.getEventRef(), *this))
    return noErr;
  return passOn(event);
}

OSStatus RYX_TabContainerWidget::handleOtherEvent(CarbonUIEvent& event) {
  // A refused close ends here; an allowed one goes on to the library, which closes.
  if (event.getClass() == kEventClassRYXWidget && event.getKind() == kEventRYXWidgetClose &&
      !confirmClose())
    return noErr;
  return passOn(event);
}

OSStatus RYX_TabContainerWidget::passOn(CarbonUIEvent& event) {
  // This stays the answer when there is no next handler, so the event reads as unhandled. Once a
  // next handler has run, the event is marked answered whatever status it gave.
  OSStatus status = eventNotHandledErr;
  if (callNextHandler(event, status)) event.setAnswered();
  return status;
}

bool RYX_TabContainerWidget::callNextHandler(UIEvent& event, OSStatus& status) {
  const CarbonUIEvent& carbon = CarbonUIEvent::from(event);
  // An event that did not come through a handler has no call reference; `status` is then left as
  // the caller set it.
  if (!carbon.getHandlerCallRef()) return false;
  status = carbon.callNextHandler();
  return true;
}

bool RYX_TabContainerWidget::handleNavigationKey(UIEvent&, const KeyState& key) {
  // The close key is tried first, so a "closeOnKey" of Tab closes the tab instead of moving the
  // focus.
  return handleCloseKey(key) || handleTabKey(key);
}

bool RYX_TabContainerWidget::handleCloseKey(const KeyState& key) {
  // A widget without a "closeOnKey" shortcut has no key here, so it matches nothing.
  if (!closeOnKey_.hasKey() || !key.hasKey() || !(closeOnKey_ == key)) return false;
  requestClose();
  return true;
}

bool RYX_TabContainerWidget::handleTabKey(const KeyState& key) {
  // Tab with a modifier other than Shift is not taken, which leaves combinations such as
  // Control+Tab to others.
  if (key.getKeyCode() != KeyCode::kTab || !(key.noModifiers() || key.isShiftOnly())) return false;
  return moveFocusFrom(nullptr, key.noModifiers(), true);
}

bool RYX_TabContainerWidget::moveFocusIn(bool focus) {
  return focus && moveFocusFrom(nullptr, true, false);
}

void RYX_TabContainerWidget::handleActivated() {
  const RYX_SuiteGuard guard;
  const RYX_Object group = getGroup();
  uint16_t count = 0;
  guard.call(&RYX_Suite::countTabs, group, &count);

  UIWorkspace* workspace = getWorkspace();
  // A lone tab has no neighbours to deactivate, and without a workspace their elements cannot be
  // found. Either way the loop is skipped and only this tab's own activation is reported.
  for (uint16_t i = 0; workspace && count > 1 && i < count; ++i) {
    HIViewRef tab = nullptr;
    guard.call(&RYX_Suite::getTab, group, i, &tab);
    ElementBase* other = tab == view_ ? nullptr : workspace->findElementForNativeHandle(tab);
    // The library already names this tab as active, so the stored property is what tells which
    // other tab was active before.
    if (!other || !other->getProperty(PropertyID::kActive).getBool() || !other->getWidget())
      continue;
    // The reference keeps the element alive while its script handler runs. The property is cleared
    // before that call, so the handler already sees its tab as inactive.
    const Ref<ElementBase> held(other);
    other->getWidget()->putProperty(PropertyID::kActive, false);
    ignoreCode(other->getWidget()->callHandler("onDeactivate"), kEventHappened);
  }
  // Taking the flag clears it, so one request counts once. When a script activates an inactive
  // tab, the property no longer reads as changed but `asked` is true, and "onActivate" runs; a
  // repeated event with no change finds both false and stays silent.
  const bool asked = std::exchange(activationAsked_, false);
  if (propertyChanged(PropertyID::kActive) || asked)
    ignoreCode(callHandler("onActivate"), kEventHappened);
}

void RYX_TabContainerWidget::notifyMove(bool done) {
  // A finished move is reported without testing for a change, and the test is then not even run.
  // Only "onMoving" depends on it.
  if (done || propertyChanged(PropertyID::kLocation))
    ignoreCode(callHandler(done ? "onMove" : "onMoving"), kEventHappened);
}

void RYX_TabContainerWidget::notifyResize(bool done) {
  if (done || propertyChanged(PropertyID::kSize))
    ignoreCode(callHandler(done ? "onResize" : "onResizing"), kEventHappened);
}

bool RYX_TabContainerWidget::confirmClose() {
  Variant result;
  const bool ran = callHandler("onClose", {}, result, nullptr) == kOk;
  // A handler that is absent, fails or returns nothing allows the close; it takes a defined result
  // that reads as false to refuse it.
  if (ran && result.isDefined() && !result.getBool()) return false;

  // The library forgets a tab that closes, and never tells it that it is no longer active.
  putProperty(PropertyID::kVisible, false);
  // `view_` is tested after "onClose" has run, since that handler may have let go of the view. The
  // property is cleared first, so "onDeactivate" finds the tab inactive.
  if (view_ && getElement().getProperty(PropertyID::kActive).getBool()) {
    putProperty(PropertyID::kActive, false);
    ignoreCode(callHandler("onDeactivate"), kEventHappened);
  }
  return true;
}

RYX_Size RYX_TabContainerWidget::readElementSize(int32_t id, bool raiseZeros) {
  const Variant value = getElement().getProperty(id);
  const Size size = value.as<Dimension>() ? value.as<Dimension>()->getSize() : getMaximumSize();
  // With `raiseZeros`, 0 by 50 is returned as 1 by 50; without it the 0 reaches the library
  // unchanged.
  if (raiseZeros) return RYX_toLibrarySize(size.width, size.height);
  return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace Wexel
