/*
 * Blocks the caller until the mouse is dragged, the last button goes up or a wait times out, then
 * reports which it was and where the mouse is. Held buttons are read from the shared InputState,
 * while Qt tells whether the grab was lost.
 */
#include <QGuiApplication>

#include "platform/carbon/Input.h"
#include "platform/carbon/Windows.h"
#include "platform/carbon/core/Event.h"
#include "platform/carbon/core/EventQueue.h"
#include "platform/carbon/input/Hover.h"
#include "platform/carbon/input/InputState.h"

using namespace carbon;

namespace {

bool isMouseEvent(Event& event) { return event.eventClass() == kEventClassMouse; }

// The release went to a menu or an alert, or its window has left the screen.
bool isGrabLost() {
  return QGuiApplication::mouseButtons() == Qt::NoButton ||
         !IsWindowVisible(Hover::instance().window());
}

MouseTrackingResult awaitMouse(double timeout) {
  InputState& state = InputState::current();
  while (state.buttons != 0) {
    const OwnedEvent event = EventQueue::instance().take(
        {.timeout = timeout, .accepts = isMouseEvent, .givesUp = isGrabLost});
    if (!event) {
      if (!isGrabLost()) return kMouseTrackingTimedOut;
      // A lost grab brings no release event, so the buttons are cleared by hand; otherwise the
      // next call would still take them for held.
      state.buttons = 0;
      break;
    }
    Hover::instance().follow(*event);
    if (event->kind() == kEventMouseDragged) return kMouseTrackingMouseDragged;
  }
  return kMouseTrackingMouseUp;
}

}  // namespace

MouseTrackingResult TrackMouseLocation(QDPoint* location) {
  return TrackMouseLocationWithOptions(kEventDurationForever, location);
}

MouseTrackingResult TrackMouseLocationWithOptions(double timeout, QDPoint* location) {
  const MouseTrackingResult result = awaitMouse(timeout);
  *location = GetGlobalMouse();
  return result;
}
