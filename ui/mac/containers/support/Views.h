// Questions about the platform's views and windows that several widgets ask. Failures throw.
#pragma once

#include "platform/carbon/Views.h"

namespace Wexel {

class UIWidget;

// The id of the toolkit's own tracking areas.
inline constexpr HIViewTrackingAreaID kTrackingAreaID = HIViewTrackingAreaID{'WliT'} << 32 | 'WliU';

// Null for a widget that is in no window.
WindowRef MacOS_getWidgetWindow(UIWidget& widget);

HIViewRef MacOS_getContentView(WindowRef window);
bool MacOS_isComposited(WindowRef window);
HIRect MacOS_getViewBounds(HIViewRef view);

// The view's bounds, relative to the content of its window.
HIRect MacOS_getBoundsInContent(HIViewRef view);

// Does nothing for null.
void MacOS_markForDisplay(HIViewRef view);

// Whether the event is about a tracking area of the toolkit's.
bool MacOS_isOwnTrackingEvent(EventRef event);

// Disposes the area if it is the toolkit's, and forgets it in any case.
void MacOS_disposeTrackingArea(HIViewTrackingAreaRef& area);

// The view under the mouse of a tracking area's event for `view`, or null.
ControlRef MacOS_findControlUnderTrackedMouse(HIViewRef view, EventRef tracking);

// Sends the view the mouse-entered or mouse-exited event that goes with its tracking area's event.
OSStatus MacOS_retargetMouseEvent(HIViewRef view, EventRef tracking);

}  // namespace Wexel
