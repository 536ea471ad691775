// How the platform's events for a window become the script's.

#include "platform/carbon/Controls.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/geometry/Point.h"
#include "ui/events/UIBrush.h"
#include "ui/mac/containers/events/MacOS_WidgetRegistry.h"
#include "ui/mac/containers/support/EventContext.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/window/MacOS_WindowWidget.h"

namespace Wexel {
namespace {

// Posted for "onIdle".
constexpr uint32_t kEventWindowIdle = 50000;

constexpr EventTypeSpec kEventTypes[] = {
    {kEventClassWindow, kEventWindowHandleActivate},
    {kEventClassWindow, kEventWindowHandleDeactivate},
    {kEventClassWindow, kEventWindowBoundsChanging},
    {kEventClassWindow, kEventWindowBoundsChanged},
    {kEventClassWindow, kEventWindowClose},
    {kEventClassWindow, kEventWindowCollapsed},
    {kEventClassWindow, kEventWindowExpanded},
    {kEventClassWindow, kEventWindowZoomed},
    {kEventClassWindow, kEventWindowIdle},
    {kEventClassControl, kEventControlHit},
    {kEventClassMouse, kEventMouseDown},
    {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent},
    {kEventClassKeyboard, kEventRawKeyDown},
    {kEventClassKeyboard, kEventRawKeyRepeat},
    {kEventClassKeyboard, kEventRawKeyUp},
};

constexpr char16_t kReturnCharacter = 13;
constexpr char16_t kEscapeCharacter = 27;

}  // namespace

std::span<const EventTypeSpec> MacOS_WindowWidget::getEventTypes() { return kEventTypes; }

void MacOS_WindowWidget::close() {
  closing_ = true;
  notify("onClose");
}

void MacOS_WindowWidget::notify(const String& callback, const Array&) {
  if (callback == "onMove") return sendBoundsChanged(kWindowBoundsChangeOriginChanged);
  if (callback == "onResize") return sendBoundsChanged(kWindowBoundsChangeSizeChanged);
  if (callback == "onDraw") return redraw();
  if (callback == "onIdle")
    return checkOSStatus(PostEventToQueue(makeWindowEvent(kEventWindowIdle).get()));
  if (callback == "onClose") {
    checkSendStatus(SendEventToEventTarget(makeWindowEvent(kEventWindowClose).get(),
                                           GetWindowEventTarget(window_)));
  }
}

OwnedEvent MacOS_WindowWidget::makeWindowEvent(uint32_t kind) const {
  OwnedEvent event = CreateEvent(kEventClassWindow, kind);
  checkOSStatus(SetEventParameter(event.get(), kEventParamDirectObject, typeWindowRef, window_));
  return event;
}

void MacOS_WindowWidget::sendBoundsChanged(uint32_t changes) {
  QDRect bounds;
  checkOSStatus(GetWindowBounds(window_, kWindowContentRgn, &bounds));
  const OwnedEvent event = makeWindowEvent(kEventWindowBoundsChanged);
  checkOSStatus(SetEventParameter(event.get(), kEventParamAttributes, typeUInt32, changes));
  checkOSStatus(SetEventParameter(event.get(), kEventParamCurrentBounds, typeQDRectangle, bounds));
  checkSendStatus(SendEventToEventTarget(event.get(), GetWindowEventTarget(window_)));
}

OSStatus MacOS_WindowWidget::handleWindowEvent(CarbonUIEvent& event) {
  switch (event.getKind()) {
    case kEventWindowBoundsChanging:
    case kEventWindowBoundsChanged: {
      const OSStatus status = event.callNextHandler();
      handleBoundsChange(event);
      return status;
    }
    case kEventWindowZoomed: zoomed_ = !zoomed_; [[fallthrough]];
    case kEventWindowCollapsed:
    case kEventWindowExpanded: {
      const OSStatus status = event.callNextHandler();
      element_.refreshProperty(PropertyID::kMaximized);
      element_.refreshProperty(PropertyID::kMinimized);
      return status;
    }
    case kEventWindowClose: return handleClose();
    case kEventWindowHandleActivate: return handleActivation(event, true);
    case kEventWindowHandleDeactivate: return handleActivation(event, false);
    case kEventWindowIdle: return callHandler("onIdle") == kOk ? noErr : eventNotHandledErr;
    default: return eventNotHandledErr;
  }
}

OSStatus MacOS_WindowWidget::handleActivation(CarbonUIEvent& event, bool active) {
  if (!active && GetUserFocusWindow() == window_) checkOSStatus(SetUserFocusWindow(kUserFocusAuto));
  const OSStatus status = event.callNextHandler();
  if (active) checkOSStatus(SetUserFocusWindow(window_));
  gstate_->applyBackground(active);
  element_.activate(active);
  return status;
}

void MacOS_WindowWidget::handleBoundsChange(CarbonUIEvent& event) {
  const bool isFinal = event.getKind() == kEventWindowBoundsChanged;
  const auto changes =
      MacOS_getEventParameter<uint32_t>(event.getEventRef(), kEventParamAttributes, typeUInt32);
  const auto bounds = MacOS_getEventParameter<QDRect>(event.getEventRef(), kEventParamCurrentBounds,
                                                      typeQDRectangle);
  const int32_t width = bounds.right - bounds.left;
  const int32_t height = bounds.bottom - bounds.top;

  // Answers whether the script is to hear of it.
  const auto store = [&](int32_t id, const Variant& value, int32_t frameID, const Variant& frame) {
    const bool changed = putProperty(id, value);
    if (element_.isPropertyApplied(frameID)) putProperty(frameID, frame);
    return (changed || isFinal) && !boundsEventsSuppressed_;
  };
  const bool moved =
      changes & kWindowBoundsChangeOriginChanged &&
      store(PropertyID::kLocation, makeRef<Point>(int32_t{bounds.left}, int32_t{bounds.top}),
            PropertyID::kFrameLocation,
            makeRef<Point>(bounds.left + frameInset_.x, bounds.top + frameInset_.y));
  const bool sized =
      changes & kWindowBoundsChangeSizeChanged &&
      store(PropertyID::kSize, makeRef<Dimension>(width, height), PropertyID::kFrameSize,
            makeRef<Dimension>(width - 2 * frameInset_.x, height - frameInset_.y));
  if (moved) ignoreCode(callHandler(isFinal ? "onMove" : "onMoving"), kEventHappened);
  if (sized) ignoreCode(callHandler(isFinal ? "onResize" : "onResizing"), kEventHappened);
}

// Always handled: the standard handler would dispose the window.
OSStatus MacOS_WindowWidget::handleClose() {
  handleEventFor(element_, [this] {
    checkOSStatus(ClearKeyboardFocus(window_));
    checkOSStatus(SetUserFocusWindow(kUserFocusAuto));

    Variant answer;
    if (callHandler("onClose", {}, answer, nullptr) == kOk && answer.isDefined() &&
        !answer.getBool()) {
      closing_ = false;
      element_.setModalResult(0);
    } else if (element_.isDialog()) {
      endModal(element_.getModalResult());
    } else {
      ignoreCode(element_.callMethod(MethodID::kHide), "a native close has nobody to answer to");
    }
    return noErr;
  });
  return noErr;
}

OSStatus MacOS_WindowWidget::handleControlHit(CarbonUIEvent& event) {
  if (event.getKind() != kEventControlHit || closing_) return eventNotHandledErr;
  const UIWidget* hit =
      MacOS_WidgetRegistry::instance().findFirstWidget(MacOS_getEventParameterOr<ControlRef>(
          event.getEventRef(), kEventParamDirectObject, typeControlRef, nullptr));
  if (hit && (hit == getCancelButton() || hit == getDefaultButton())) {
    element_.setModalResult(hit == getCancelButton() ? WindowElement::kCancelResult
                                                     : WindowElement::kDefaultResult);
    close();
  }
  return eventNotHandledErr;
}

OSStatus MacOS_WindowWidget::handleMouseDown(CarbonUIEvent& event) {
  if (event.getKind() != kEventMouseDown) return eventNotHandledErr;
  const WindowRef window = window_;
  const OSStatus status = event.callNextHandler();

  // The click may have brought up another window, which keeps the keyboard.
  if (IsWindowVisible(window) && IsWindowActive(window)) checkOSStatus(SetUserFocusWindow(window));
  return status;
}

OSStatus MacOS_WindowWidget::handleTextInput(CarbonUIEvent& event) {
  const bool handled = event.getKind() == kEventTextInputUnicodeForKeyEvent &&
                       handleNavigationKey(event, getKeyState(event));
  return handled ? noErr : eventNotHandledErr;
}

bool MacOS_WindowWidget::handleNavigationKey(UIEvent& event, const KeyState& key) {
  if (closeOnKey_.hasKey() && closeOnKey_ == key) {
    close();
    return true;
  }
  if (element_.isDialog() && handleDialogKey(key)) return true;
  if (key.getKeyCode() == KeyCode::kTab && (key.noModifiers() || key.isShiftOnly()))
    return moveFocusFrom(nullptr, key.noModifiers(), false);
  return UIWidget::handleNavigationKey(event, key) ||
         (key.isAltOnly() && element_.handleShortcutKey(key));
}

bool MacOS_WindowWidget::handleDialogKey(const KeyState& key) {
  const bool cancels = key.getCharCode() == kEscapeCharacter;
  if (!cancels && key.getCharCode() != kReturnCharacter) return false;

  if (UIWidget* button = cancels ? getCancelButton() : getDefaultButton()) {
    const Ref<ElementBase> held(&button->getElement());
    if (button->isEnabled()) button->notify("onClick");
    return true;
  }
  if (cancels)
    ignoreCode(element_.callMethod(MethodID::kClose, {WindowElement::kCancelResult}),
               "a native close has nobody to answer to");
  return cancels;
}

OSStatus MacOS_WindowWidget::handleDraw(CarbonUIEvent& event) {
  if (callHandler("onDraw") == kOk) return noErr;
  const UIBrush* brush = gstate_->getBackgroundBrush(isEnabled());
  if (!brush) return eventNotHandledErr;
  if (const std::optional<ThemeID> theme = brush->getThemeID()) {
    const bool applied =
        SetThemeWindowBackground(window_, static_cast<ThemeBrush>(*theme)) == noErr;
    return applied ? noErr : eventNotHandledErr;
  }

  const RGBAColor color = brush->getSpec().color;
  const MacOS_EventContext context(event.getEventRef());
  const HIRect root = MacOS_getViewBounds(MacOS_getEventControl(event.getEventRef()));
  CGContextSetRGBFillColor(context.get(), color.red, color.green, color.blue, color.alpha);
  CGContextFillRect(
      context.get(),
      CGRectMake(root.origin.x - frameInset_.x, root.origin.y - frameInset_.y,
                 root.size.width + 2 * frameInset_.x, root.size.height + frameInset_.y));
  return noErr;
}

}  // namespace Wexel
