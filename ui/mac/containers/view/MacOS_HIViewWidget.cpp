// The widget's control, and its place among the views.

#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

#include "ui/mac/containers/events/MacOS_MouseEventRouter.h"
#include "ui/mac/containers/events/MacOS_WidgetRegistry.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/window/MacOS_WindowWidget.h"

namespace Wexel {

MacOS_HIViewWidget::MacOS_HIViewWidget(ElementBase& element) : CarbonEventWidget(element) {}

MacOS_HIViewWidget::~MacOS_HIViewWidget() { MacOS_HIViewWidget::disposeControl(true); }

MacOS_HIViewWidget* MacOS_HIViewWidget::fromControl(ControlRef control) {
  return dynamic_cast<MacOS_HIViewWidget*>(
      MacOS_WidgetRegistry::instance().findFirstWidget(control));
}

// An owned control must join its parent's view first, because the compositing check asks for the
// control's window. A control of the host's gets no handler or colour proc, but is still
// registered, tracked and routed.
void MacOS_HIViewWidget::attachControl(ControlRef control, bool installHandler) {
  control_ = control;
  if (ownsNativeHandle()) {
    const HIViewRef parent = getParentView();
    const HIPoint origin = MacOS_getViewBounds(parent).origin;
    // Shifts the control by the origin of the parent's bounds: with a parent origin of (0, 20), a
    // control at (5, 5) moves to (5, 25).
    checkOSStatus(HIViewMoveBy(control, origin.x, origin.y));
    checkOSStatus(HIViewAddSubview(parent, control));
    checkOSStatus(HIViewSetVisible(control, true));
  }
  composited_ = MacOS_isComposited(HIViewGetWindow(control));
  MacOS_WidgetRegistry::instance().addWidget(control, *this);
  if (ownsNativeHandle()) {
    if (installHandler) installControlHandler();
    checkOSStatus(SetControlColorProc(control, colorProc));
  }
  checkOSStatus(HIViewNewTrackingArea(control, nullptr, kTrackingAreaID, &trackingArea_));
  MacOS_MouseEventRouter::instance().addView(control);
  graphics_.setWidget(this);
}

// Gives up ownership, so disposeControl will not dispose the host's control.
void MacOS_HIViewWidget::adoptControl(ControlRef control) {
  setOwnsNativeHandle(false);
  control_ = control;
  composited_ = MacOS_isComposited(HIViewGetWindow(control));
  graphics_.setWidget(this);
}

void MacOS_HIViewWidget::disposeControl(bool destroying) {
  MacOS_disposeTrackingArea(trackingArea_);
  // Clearing the member first makes a second call return early, as when the destructor runs after
  // the control has already gone.
  const ControlRef control = std::exchange(control_, nullptr);
  if (!control) return;

  // Once attached, the control is registered under the owner, so that is the entry to remove.
  MacOS_WidgetRegistry::instance().removeWidget(control, hasOwner() ? *getOwner() : *this);
  MacOS_MouseEventRouter::instance().removeView(control);
  removeControlHandler();
  // When the control itself is going away, it must not be disposed again; the owner is told
  // instead.
  if (destroying && ownsNativeHandle()) DisposeControl(control);
  if (!destroying && hasOwner()) getOwner()->nativeDisposed(control);
}

void MacOS_HIViewWidget::installActionProc() { SetControlAction(control_, actionProc); }

void MacOS_HIViewWidget::addEventTypes(std::span<const EventTypeSpec> types) {
  // The list outlives the handler, so installControlHandler can add these types again after a
  // removal.
  addedEventTypes_.insert(addedEventTypes_.end(), types.begin(), types.end());
  if (handler_) checkOSStatus(AddEventTypesToHandler(handler_, types));
}

void MacOS_HIViewWidget::installControlHandler() {
  // An installed handler is kept, since a second one would hear the same events twice.
  if (handler_) return;
  handler_ = MacOS_WidgetRegistry::installHandler(GetControlEventTarget(control_), getEventTypes(),
                                                  control_);
  if (!addedEventTypes_.empty()) AddEventTypesToHandler(handler_, addedEventTypes_);
}

void MacOS_HIViewWidget::removeControlHandler() {
  // Nulling the member makes repeated removal harmless and lets installControlHandler work again.
  if (handler_) RemoveEventHandler(std::exchange(handler_, nullptr));
}

void MacOS_HIViewWidget::attach(UIWidget& owner) {
  // From here on the registry leads from the control to the owner and no longer to this widget.
  if (control_) MacOS_WidgetRegistry::instance().handOver(control_, *this, owner);
  UIWidget::attach(owner);
}

void MacOS_HIViewWidget::installEventHandlers() {
  // Installing and removing only make sense for an attached widget, because the registry entry
  // concerned is the owner's.
  if (!hasOwner()) throw RuntimeError(kInternalError);
  if (!control_) return;
  MacOS_WidgetRegistry::instance().handOver(control_, *this, *getOwner());
  installControlHandler();
}

void MacOS_HIViewWidget::removeEventHandlers() {
  if (!hasOwner()) throw RuntimeError(kInternalError);
  MacOS_WidgetRegistry::instance().removeWidget(control_, *getOwner());
  removeControlHandler();
}

bool MacOS_HIViewWidget::isValid() {
  return control_ && UIWidget::isValid() && getElement().isAlive();
}

void MacOS_HIViewWidget::invalidate() {
  UIWidget::invalidate();
  HIViewSetVisible(control_, false);
}

UIWidgetGState& MacOS_HIViewWidget::getGState() {
  // Subclasses create their state after attaching the control, so calls in between get the shared
  // placeholder and not a null reference.
  return gstate_ ? *gstate_ : UIWidgetGState::getPlaceholder();
}

WidgetInterface* MacOS_HIViewWidget::getInterface(WidgetInterfaceId id) {
  return id == WidgetInterfaceId::kGraphics ? &graphics_ : UIWidget::getInterface(id);
}

HIViewRef MacOS_HIViewWidget::getParentView() {
  UIWidget* parent = getParentWidget();
  if (!parent) return nullptr;
  // Window and view widgets name their content view themselves, which a subclass may place deeper
  // than its own control.
  if (auto* window = dynamic_cast<MacOS_WindowWidget*>(parent)) return window->getContentView();
  if (auto* view = dynamic_cast<MacOS_HIViewWidget*>(parent)) return view->getContentView();

  void* handle = parent->getNativeHandle();
  // The handle of any other widget may be a view or a window. One that is no valid view is taken
  // for a window, and its content view becomes the parent.
  return HIViewIsValid(handle) ? static_cast<HIViewRef>(handle)
                               : MacOS_getContentView(static_cast<WindowRef>(handle));
}

WindowRef MacOS_HIViewWidget::getWindow() {
  const WindowRef window = HIViewGetWindow(control_);
  // A control that is in no window yet falls back on the window of the view it would go into.
  return window ? window : HIViewGetWindow(getParentView());
}

}  // namespace Wexel
