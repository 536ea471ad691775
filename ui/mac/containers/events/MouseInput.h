// The platform's mouse events, as scripts hear them. The latest is kept in gLastMouseState.
#pragma once

#include "platform/carbon/Types.h"
#include "ui/events/MouseState.h"

namespace Wexel {

class ElementBase;
class UIWidget;

// A MouseButton; kNone when the event names none.
int32_t MacOS_getMouseButton(EventRef event);

// Offers the event to the script listeners of the widget's element, and a "click" after a release
// on the view that was pressed. Answers whether a listener consumed either.
bool MacOS_notifyMouseEvent(EventRef event, UIWidget& widget);

// For a click whose release the platform's tracking kept to itself: offers the element's listeners
// the last mouse state as "mouseup", unless it was one, and as "click". Answers as above.
bool MacOS_notifyTrackedClick(ElementBase& element);

}  // namespace Wexel
