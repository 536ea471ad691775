#include "ui/mac/containers/window/MacOS_WindowWidget.h"

#include "platform/carbon/Controls.h"
#include "ui/core/Factory.h"
#include "ui/core/widget/UIWidgetButtonInterface.h"
#include "ui/mac/containers/events/MacOS_WidgetRegistry.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/window/WindowContent.h"
#include "ui/mac/containers/window/WindowStack.h"
#include "ui/mac/containers/window/WindowStyle.h"

namespace Wexel {
namespace {

// The part of the default button, or that of the cancel button.
struct ButtonRole {
  OSStatus (*getControl)(WindowRef, ControlRef*);
  OSStatus (*setControl)(WindowRef, ControlRef);
  void (UIWidgetButtonInterface::*mark)(bool);

  UIWidget* get(WindowRef window) const {
    ControlRef control = nullptr;
    checkOSStatus(getControl(window, &control));
    UIWidget* button = MacOS_WidgetRegistry::instance().findFirstWidget(control);
    return button && button->isValid() ? button : nullptr;
  }

  void set(WindowRef window, UIWidget* button) const {
    if (UIWidgetButtonInterface* previous = interfaceOf(get(window))) (previous->*mark)(false);
    UIWidgetButtonInterface* next = interfaceOf(button);
    checkOSStatus(
        setControl(window, next ? static_cast<ControlRef>(button->getNativeHandle()) : nullptr));
    if (next) (next->*mark)(true);
  }

  static UIWidgetButtonInterface* interfaceOf(UIWidget* button) {
    return button ? button->getInterface<UIWidgetButtonInterface>() : nullptr;
  }
};

constexpr ButtonRole kDefaultRole{GetWindowDefaultButton, SetWindowDefaultButton,
                                  &UIWidgetButtonInterface::setDefault};
constexpr ButtonRole kCancelRole{GetWindowCancelButton, SetWindowCancelButton,
                                 &UIWidgetButtonInterface::setCancel};

Position topLeftOf(const Rect& rect) { return {saturate(rect.left), saturate(rect.top)}; }

}  // namespace

std::unique_ptr<UIWidget> MacOS_WindowWidget::create(ElementBase& element, void* nativeHandle) {
  auto* window = dynamic_cast<WindowElement*>(&element);
  if (!window) throw RuntimeError(kInternalError);
  return std::make_unique<MacOS_WindowWidget>(*window, nativeHandle);
}

MacOS_WindowWidget::MacOS_WindowWidget(WindowElement& element, void* nativeHandle)
    : CarbonEventWidget(element), element_(element), boundsEventsSuppressed_(!nativeHandle) {
  setOwnsNativeHandle(!nativeHandle);
  if (MacOS_WidgetRegistry::instance().findFirstWidget(nativeHandle) &&
      IsValidWindowPtr(nativeHandle))
    throw RuntimeError(kBadArgument);
  if (const Variant key = element.getCreationProperty("closeOnKey"); key.isDefined())
    closeOnKey_.parseShortcut(key.getString());

  try {
    if (HIViewIsValid(nativeHandle)) {
      const auto view = static_cast<HIViewRef>(nativeHandle);
      attachWindow(HIViewGetWindow(view), view);
    } else {
      const auto window =
          nativeHandle ? static_cast<WindowRef>(nativeHandle) : MacOS_createWindowFor(element);
      attachWindow(window, MacOS_getContentView(window));
    }
    gstate_ = std::make_unique<MacOS_WindowGState>(*this);
  } catch (...) {
    detachWindow(true);
    throw;
  }
}

MacOS_WindowWidget::~MacOS_WindowWidget() { detachWindow(true); }

void MacOS_WindowWidget::attachWindow(WindowRef window, HIViewRef contentView) {
  window_ = window;
  MacOS_WidgetRegistry::instance().addWidget(window, *this);
  const Position content = getLocation();
  const Position structure = getFrameLocation();
  frameInset_ = {structure.x - content.x, structure.y - content.y};

  const EventTypeSpec disposal[] = {{kEventClassWindow, kEventWindowDispose}};
  checkOSStatus(InstallEventHandler(GetWindowEventTarget(window), windowDisposed, disposal, this,
                                    &disposeHandler_));
  if (ownsNativeHandle()) installWindowHandler();
  content_ = std::make_unique<WindowContent>(*this, contentView);
}

void MacOS_WindowWidget::detachWindow(bool dispose) {
  const WindowRef window = std::exchange(window_, nullptr);
  if (!window) return;
  MacOS_WidgetRegistry::instance().removeWidget(window, hasOwner() ? *getOwner() : *this);
  WindowStack::forget(window);
  if (content_) content_->detach();
  RemoveEventHandler(std::exchange(windowHandler_, nullptr));
  RemoveEventHandler(std::exchange(disposeHandler_, nullptr));
  if (dispose && ownsNativeHandle()) DisposeWindow(window);
  if (!dispose && hasOwner()) getOwner()->nativeDisposed(window);
}

OSStatus MacOS_WindowWidget::windowDisposed(EventHandlerCallRef, EventRef, void* widget) {
  static_cast<MacOS_WindowWidget*>(widget)->detachWindow(false);
  return eventNotHandledErr;
}

void MacOS_WindowWidget::installWindowHandler() {
  if (windowHandler_) return;
  windowHandler_ =
      MacOS_WidgetRegistry::installHandler(GetWindowEventTarget(window_), getEventTypes(), window_);
}

void MacOS_WindowWidget::attach(UIWidget& owner) {
  if (window_) MacOS_WidgetRegistry::instance().handOver(window_, *this, owner);
  UIWidget::attach(owner);
}

void MacOS_WindowWidget::installEventHandlers() {
  if (!hasOwner()) throw RuntimeError(kInternalError);
  if (!window_) return;
  MacOS_WidgetRegistry::instance().handOver(window_, *this, *getOwner());
  installWindowHandler();
}

void MacOS_WindowWidget::removeEventHandlers() {
  if (!hasOwner()) throw RuntimeError(kInternalError);
  MacOS_WidgetRegistry::instance().removeWidget(window_, *getOwner());
  RemoveEventHandler(std::exchange(windowHandler_, nullptr));
}

HIViewRef MacOS_WindowWidget::getContentView() const {
  return content_ ? content_->getView() : nullptr;
}

void MacOS_WindowWidget::redraw() {
  if (!window_) return;
  if (!MacOS_isComposited(window_)) return UpdateControls(window_);
  MacOS_markForDisplay(getContentView());
}

UIWidgetGState& MacOS_WindowWidget::getGState() {
  return gstate_ ? *gstate_ : UIWidgetGState::getPlaceholder();
}

WidgetInterface* MacOS_WindowWidget::getInterface(WidgetInterfaceId id) {
  return id == WidgetInterfaceId::kWindow ? this : UIWidget::getInterface(id);
}

Size MacOS_WindowWidget::getPreferredSize() {
  return Factory::require().getFrameworkInfo().getPreferredSize(element_);
}

Rect MacOS_WindowWidget::getRegionBounds(WindowRegionCode region) const {
  QDRect bounds;
  checkOSStatus(GetWindowBounds(window_, region, &bounds));
  return MacOS_fromQDRect(bounds);
}

void MacOS_WindowWidget::setRegionBounds(WindowRegionCode region, const Rect& bounds) {
  const QDRect rect = MacOS_toQDRect(bounds);
  checkOSStatus(SetWindowBounds(window_, region, &rect));
}

Rect MacOS_WindowWidget::getWindowBounds() {
  Rect bounds = getBounds();
  bounds.moveTo(0, 0);
  return bounds;
}

Position MacOS_WindowWidget::getLocation() { return topLeftOf(getBounds()); }

void MacOS_WindowWidget::setLocation(Position location) {
  MoveWindow(window_, MacOS_toCoordinate(location.x), MacOS_toCoordinate(location.y));
}

Size MacOS_WindowWidget::getSize() {
  const Rect bounds = getBounds();
  return toWholeSize(bounds.width(), bounds.height());
}

void MacOS_WindowWidget::setSize(Size size) {
  SizeWindow(window_, MacOS_toCoordinate(size.width), MacOS_toCoordinate(size.height));
}

Position MacOS_WindowWidget::getFrameLocation() { return topLeftOf(getFrameBounds()); }

void MacOS_WindowWidget::setFrameLocation(Position location) {
  setLocation({MacOS_toCoordinate(location.x) - frameInset_.x,
               MacOS_toCoordinate(location.y) - frameInset_.y});
}

bool MacOS_WindowWidget::hasFocus() {
  return IsWindowActive(window_) && GetUserFocusWindow() == window_;
}

void MacOS_WindowWidget::setFocus(bool focus) {
  const WindowRef window = window_;
  if (!focus) {
    checkOSStatus(ActivateWindow(window, false));
    if (GetUserFocusWindow() == window) checkOSStatus(SetUserFocusWindow(kUserFocusAuto));
  } else if (isVisible()) {
    SelectWindow(window);
    if (IsWindowActive(window)) checkOSStatus(SetUserFocusWindow(window));
  }
}

void MacOS_WindowWidget::setEnabled(bool enabled) {
  // Noted first, because the element pushes its new state back here.
  if (std::exchange(enabled_, enabled) == enabled) return;
  ignoreCode(element_.setEnabled(enabled, nullptr),
             "the native window's state is noted whatever the elements answer");
  if (gstate_) gstate_->applyBackground(hasFocus());
}

void MacOS_WindowWidget::setMaximized(bool maximized) {
  if (maximized == zoomed_) return;
  const Size screen = Factory::require().getFrameworkInfo().getScreenSize();
  const QDPoint ideal{.v = MacOS_toCoordinate(screen.height),
                      .h = MacOS_toCoordinate(screen.width)};
  checkOSStatus(ZoomWindowIdeal(window_, maximized ? inZoomOut : inZoomIn, &ideal));
}

void MacOS_WindowWidget::setMinimized(bool minimized) {
  if (!minimized || IsWindowCollapsable(window_)) checkOSStatus(CollapseWindow(window_, minimized));
}

double MacOS_WindowWidget::getOpacity() {
  float alpha = 1;
  checkOSStatus(GetWindowAlpha(window_, &alpha));
  return alpha;
}

void MacOS_WindowWidget::setOpacity(double opacity) {
  checkOSStatus(SetWindowAlpha(window_, static_cast<float>(opacity)));
}

String MacOS_WindowWidget::getTitle() {
  CFStringHolder title;
  checkOSStatus(CopyWindowTitleAsCFString(window_, title.ref()));
  return title.toString();
}

void MacOS_WindowWidget::setTitle(const String& title) {
  checkOSStatus(SetWindowTitleWithCFString(window_, CFStringHolder(title).get()));
}

String MacOS_WindowWidget::getHelpTip() {
  HMHelpContentRec content;
  checkOSStatus(HMGetWindowHelpContent(window_, &content));
  return MacOS_takeHelpText(content);
}

void MacOS_WindowWidget::setHelpTip(const String& tip) {
  const CFStringHolder text(tip);
  const HMHelpContentRec content{kHMCFStringContent, text.get()};
  checkOSStatus(HMSetWindowHelpContent(window_, &content));
}

UIWidget* MacOS_WindowWidget::getDefaultButton() { return kDefaultRole.get(window_); }

void MacOS_WindowWidget::setDefaultButton(UIWidget* button) { kDefaultRole.set(window_, button); }

UIWidget* MacOS_WindowWidget::getCancelButton() { return kCancelRole.get(window_); }

void MacOS_WindowWidget::setCancelButton(UIWidget* button) { kCancelRole.set(window_, button); }

}  // namespace Wexel
