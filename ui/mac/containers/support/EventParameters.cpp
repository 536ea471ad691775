#include "ui/mac/containers/support/EventParameters.h"

#include "platform/carbon/Controls.h"
#include "platform/carbon/QuickDraw.h"
#include "platform/carbon/Views.h"

namespace Wexel {

ControlRef MacOS_getEventControl(EventRef event) {
  return MacOS_getEventParameter<ControlRef>(event, kEventParamDirectObject, typeControlRef);
}

ControlPartCode MacOS_getEventControlPart(EventRef event) {
  return MacOS_getEventParameterOr<ControlPartCode>(event, kEventParamControlPart,
                                                    typeControlPartCode, kControlNoPart);
}

CGrafPtr MacOS_getEventPort(EventRef event) {
  CGrafPtr current = nullptr;
  GetPort(&current);
  return MacOS_getEventParameterOr(event, kEventParamGrafPort, typeGrafPtr, current);
}

void MacOS_sendControlEvent(ControlRef control, uint32_t kind) {
  const OwnedEvent event = CreateEvent(kEventClassControl, kind);
  checkOSStatus(SetEventParameter(event.get(), kEventParamDirectObject, typeControlRef, control));
  checkSendStatus(SendEventToEventTarget(event.get(), GetControlEventTarget(control)));
}

OwnedEvent MacOS_createMouseEvent(uint32_t kind, WindowRef window, HIPoint global, HIPoint inWindow,
                                  const MouseEventDetails& details) {
  OwnedEvent event = CreateEvent(kEventClassMouse, kind);
  const auto set = [&](EventParamName name, EventParamType type, const auto& value) {
    checkOSStatus(SetEventParameter(event.get(), name, type, value));
  };
  set(kEventParamWindowRef, typeWindowRef, window);
  set(kEventParamWindowPartCode, typeWindowPartCode, WindowPartCode{inContent});
  set(kEventParamMouseLocation, typeHIPoint, global);
  set(kEventParamWindowMouseLocation, typeHIPoint, inWindow);
  set(kEventParamKeyModifiers, typeUInt32, details.modifiers);
  if (details.button != 0) {
    set(kEventParamMouseButton, typeMouseButton, details.button);
    set(kEventParamClickCount, typeUInt32, details.clickCount);
    set(kEventParamMouseChord, typeUInt32, uint32_t{0});
  }
  return event;
}

OwnedEvent MacOS_createViewMouseEvent(uint32_t kind, HIViewRef view, QDPoint global,
                                      const MouseEventDetails& details) {
  const WindowRef window = HIViewGetWindow(view);
  const HIPoint onScreen{static_cast<float>(global.h), static_cast<float>(global.v)};
  HIPoint inWindow = onScreen;
  HIPointConvert(&inWindow, kHICoordSpaceScreenPixel, nullptr, kHICoordSpaceWindow, window);
  return MacOS_createMouseEvent(kind, window, onScreen, inWindow, details);
}

OSStatus MacOS_sendToView(HIViewRef view, EventRef event) {
  return SendEventToEventTargetWithOptions(event, GetControlEventTarget(view),
                                           kEventTargetDontPropagate);
}

}  // namespace Wexel
