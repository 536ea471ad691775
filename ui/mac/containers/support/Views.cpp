/*
 * Wraps Carbon queries about views and windows, mostly passing status codes through checkOSStatus
 * so that a failure throws. The tracking-area functions compare ids with kTrackingAreaID to tell
 * the toolkit's own areas from others. The two mouse functions first turn a tracking event's
 * position into window coordinates, then either look up a control there or build a mouse event for
 * the view.
 */
#include "ui/mac/containers/support/Views.h"

#include "platform/carbon/Controls.h"
#include "platform/carbon/Windows.h"
#include "ui/core/element/ElementBase.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {
namespace {

// Takes the event's location as relative to `view`; the null destination makes the conversion end
// in window coordinates.
HIPoint trackedMouseInWindow(HIViewRef view, EventRef tracking) {
  auto location = MacOS_getEventParameter<HIPoint>(tracking, kEventParamMouseLocation, typeHIPoint);
  checkOSStatus(HIViewConvertPoint(&location, view, nullptr));
  return location;
}

}  // namespace

WindowRef MacOS_getWidgetWindow(UIWidget& widget) {
  if (widget.getElement().hasCreationFlag(CreationFlag::kWindow))
    return static_cast<WindowRef>(widget.getNativeHandle());
  // Not every widget is one of these. A widget of another class that is no window either gives
  // null instead of a bad cast.
  auto* viewWidget = dynamic_cast<MacOS_HIViewWidget*>(&widget);
  return viewWidget ? viewWidget->getWindow() : nullptr;
}

HIViewRef MacOS_getContentView(WindowRef window) {
  HIViewRef content = nullptr;
  checkOSStatus(HIViewFindByID(HIViewGetRoot(window), kHIViewWindowContentID, &content));
  return content;
}

bool MacOS_isComposited(WindowRef window) {
  WindowAttributes attributes = 0;
  checkOSStatus(GetWindowAttributes(window, &attributes));
  return (attributes & kWindowCompositingAttribute) != 0;
}

HIRect MacOS_getViewBounds(HIViewRef view) {
  HIRect bounds;
  checkOSStatus(HIViewGetBounds(view, &bounds));
  return bounds;
}

HIRect MacOS_getBoundsInContent(HIViewRef view) {
  HIRect bounds = MacOS_getViewBounds(view);
  // Only the origin is converted, so width and height stay as the view reports them.
  HIPointConvert(&bounds.origin, kHICoordSpaceView, view, kHICoordSpaceView,
                 MacOS_getContentView(HIViewGetWindow(view)));
  return bounds;
}

void MacOS_markForDisplay(HIViewRef view) {
  if (view && !HIViewGetNeedsDisplay(view)) checkOSStatus(HIViewSetNeedsDisplay(view, true));
}

bool MacOS_isOwnTrackingEvent(EventRef event) {
  const auto area = MacOS_getEventParameter<HIViewTrackingAreaRef>(
      event, kEventParamHIViewTrackingArea, typeHIViewTrackingAreaRef);
  HIViewTrackingAreaID id = 0;
  checkOSStatus(HIViewGetTrackingAreaID(area, &id));
  return id == kTrackingAreaID;
}

void MacOS_disposeTrackingArea(HIViewTrackingAreaRef& area) {
  HIViewTrackingAreaID id = 0;
  // The status is tested and not thrown on, because the destructor of MacOS_HIViewWidget comes
  // through here. An area whose id can't be read is merely forgotten.
  if (HIViewGetTrackingAreaID(area, &id) == noErr && id == kTrackingAreaID)
    HIViewDisposeTrackingArea(area);
  area = nullptr;
}

ControlRef MacOS_findControlUnderTrackedMouse(HIViewRef view, EventRef tracking) {
  return FindControlUnderMouse(trackedMouseInWindow(view, tracking), HIViewGetWindow(view));
}

OSStatus MacOS_retargetMouseEvent(HIViewRef view, EventRef tracking) {
  const WindowRef window = HIViewGetWindow(view);
  const HIPoint inWindow = trackedMouseInWindow(view, tracking);
  HIPoint global = inWindow;
  HIPointConvert(&global, kHICoordSpaceWindow, window, kHICoordSpace72DPIGlobal, nullptr);
  // Every kind other than entered becomes an exit, so pass only tracking area events.
  const bool entered = GetEventKind(tracking) == kEventControlTrackingAreaEntered;
  const OwnedEvent event = MacOS_createMouseEvent(entered ? kEventMouseEntered : kEventMouseExited,
                                                  window, global, inWindow);
  return MacOS_sendToView(view, event.get());
}

}  // namespace Wexel
