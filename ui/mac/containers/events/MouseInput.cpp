#include "ui/mac/containers/events/MouseInput.h"

#include "platform/carbon/Windows.h"
#include "ui/events/EventNotifiers.h"
#include "ui/mac/containers/events/KeyboardInput.h"
#include "ui/mac/containers/events/MacOS_WidgetRegistry.h"
#include "ui/mac/containers/events/SlowHandlerWatch.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/support/Views.h"

namespace Wexel {
namespace {

// Only ever compared.
const void* gLastPressedView = nullptr;

MouseEventType typeOf(EventRef event) {
  switch (GetEventKind(event)) {
    case kEventMouseDown: return MouseEventType::kDown;
    case kEventMouseUp: return MouseEventType::kUp;
    case kEventMouseMoved:
    case kEventMouseDragged:
    case kEventMouseWheelMoved: return MouseEventType::kMove;
    case kEventMouseEntered: return MouseEventType::kOver;
    case kEventMouseExited: return MouseEventType::kOut;
    default: return MouseEventType::kNone;
  }
}

HIViewRef viewOf(UIWidget& widget) {
  void* handle = widget.getNativeHandle();
  return IsValidWindowPtr(handle) ? MacOS_getContentView(static_cast<WindowRef>(handle))
                                  : static_cast<HIViewRef>(handle);
}

// Clicks count on only while the mouse stays with one widget.
int32_t clickCountOf(EventRef event, MouseEventType type, UIWidget& widget) {
  const MouseState& last = gLastMouseState;
  if (&widget != MacOS_WidgetRegistry::instance().findFirstWidget(last.view)) return 1;
  if (type == MouseEventType::kDown)
    return MacOS_getEventParameter<int32_t>(event, kEventParamClickCount, typeUInt32);
  return last.type == MouseEventType::kDown ? last.detail : 1;
}

// Without a target.
MouseState mouseStateFromEvent(EventRef event, UIWidget& widget) {
  const HIViewRef view = viewOf(widget);
  const auto screen =
      MacOS_getEventParameter<QDPoint>(event, kEventParamMouseLocation, typeQDPoint);
  auto client =
      MacOS_getEventParameter<HIPoint>(event, kEventParamWindowMouseLocation, typeHIPoint);
  checkOSStatus(HIViewConvertPoint(&client, nullptr, view));

  MouseState state;
  state.type = typeOf(event);
  state.screenX = screen.h;
  state.screenY = screen.v;
  state.clientX = saturate(client.x);
  state.clientY = saturate(client.y);
  state.view = view;
  if (state.type == MouseEventType::kDown || state.type == MouseEventType::kUp) {
    state.button = MacOS_getMouseButton(event);
    state.detail = clickCountOf(event, state.type, widget);
  }
  return state;
}

bool notifyAs(MouseEventType type, MouseState state, ElementBase& element) {
  state.type = type;
  state.target = &element;
  const SlowHandlerWatch watch;
  return MouseEventNotifier(state, MacOS_currentKeyModifierState(), MacOS_currentKeyModeState())
      .defaultPrevented();
}

}  // namespace

int32_t MacOS_getMouseButton(EventRef event) {
  EventMouseButton button = 0;
  if (GetEventParameter(event, kEventParamMouseButton, typeMouseButton, button) != noErr)
    return MouseButton::kNone;
  if (button == kEventMouseButtonPrimary) return MouseButton::kPrimary;
  return button == kEventMouseButtonSecondary ? MouseButton::kSecondary : MouseButton::kOther;
}

bool MacOS_notifyMouseEvent(EventRef event, UIWidget& widget) {
  MouseState state = mouseStateFromEvent(event, widget);
  const MouseEventType type = state.type;
  if (type == MouseEventType::kNone) return false;

  if (type == MouseEventType::kDown) gLastPressedView = state.view;
  const bool clicks = type == MouseEventType::kUp && state.view == gLastPressedView;
  if (clicks) state.type = MouseEventType::kClick;
  gLastMouseState = type == MouseEventType::kOut ? MouseState() : state;

  ElementBase& element = widget.getElement();
  return notifyAs(type, state, element) ||
         (clicks && notifyAs(MouseEventType::kClick, state, element));
}

bool MacOS_notifyTrackedClick(ElementBase& element) {
  const MouseState state = gLastMouseState;
  return (state.type != MouseEventType::kUp && notifyAs(MouseEventType::kUp, state, element)) ||
         notifyAs(MouseEventType::kClick, state, element);
}

}  // namespace Wexel
