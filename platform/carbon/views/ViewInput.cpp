// The standard behaviour of a view towards the mouse and the keyboard.

#include "platform/carbon/Input.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/views/View.h"
#include "platform/carbon/windows/Window.h"

namespace carbon {

// Events of the HIObject class count as handled without further work. Of the text input events,
// the one for typed keys is passed on to keyTyped.
OSStatus View::handleStandardEvent(Event& event) {
  if (event.eventClass() == kEventClassHIObject) return noErr;
  if (event.eventClass() == kEventClassControl) return handleStandardControlEvent(event);
  if (!event.is(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent)) return eventNotHandledErr;

  const auto key = event.get<EventRef>(kEventParamTextInputSendKeyboardEvent, typeEventRef);
  // Text may arrive without a keyboard event. It then counts as typed with an unknown key and no
  // modifiers.
  const KeyStroke stroke{key ? key->get<uint32_t>(kEventParamKeyCode, typeUInt32) : kVK_Unknown,
                         key ? key->modifiers() : 0, event.text(kEventParamTextInputSendText)};
  return keyTyped(stroke) ? noErr : eventNotHandledErr;
}

OSStatus View::handleStandardControlEvent(Event& event) {
  switch (event.kind()) {
    case kEventControlDraw: return handleDraw();
    case kEventControlClick: return handleClick(event);
    case kEventControlSetFocusPart: return handleSetFocusPart(event);
    default: return eventNotHandledErr;
  }
}

// Any part but kControlFocusNoPart is a wish for the focus, and focusPart decides which part gets
// it. The answer is written back into the event. If the view has no part to offer, it ends without
// focus and the caller gets errCouldntSetFocus.
OSStatus View::handleSetFocusPart(Event& event) {
  if (!window_) return errCouldntSetFocus;
  const bool wanted = event.get<ControlPartCode>(kEventParamControlPart, typeControlPartCode) !=
                      kControlFocusNoPart;
  const ControlPartCode part = wanted ? focusPart() : ControlPartCode{kControlFocusNoPart};
  const bool focused = part != kControlFocusNoPart;
  event.set(kEventParamControlPart, typeControlPartCode, part);
  if (focused != hasFocus()) {
    // The window's record changes first, so that focusChanged already finds the new focus there.
    window_->storeFocus(focused ? this : nullptr);
    invalidate();
    focusChanged(focused);
  }
  return focused == wanted ? noErr : errCouldntSetFocus;
}

OSStatus View::handleClick(Event& event) {
  const MousePress press{
      localFromGlobal(toQt(event.get<HIPoint>(kEventParamMouseLocation, typeHIPoint))),
      event.modifiers(), event.get<uint32_t>(kEventParamClickCount, typeUInt32)};
  const ControlPartCode part = hitTest(press.position);
  if (part == kControlNoPart) return eventNotHandledErr;

  if (window_ && takesFocusOnClick()) window_->moveFocus(this);
  // Moving the focus runs handlers, which may have disposed this view.
  if (!isAlive()) return noErr;
  // The press counts as handled even if the button is released elsewhere; just the hit is left
  // out.
  if (const ControlPartCode hit = track(part, press); hit != kControlNoPart) click(hit);
  return noErr;
}

// Follows the mouse until the button is released and returns the part if the release was over it.
// Dragging off the part clears the highlight and stops the action; dragging back resumes both.
ControlPartCode View::track(ControlPartCode part, const MousePress& press) {
  const auto isOverPart = [&](QPointF point) {
    return QRectF(localRect()).contains(point) && hitTest(point) == part;
  };
  const auto step = [&](QPointF point) {
    setPressedPart(isOverPart(point) ? part : ControlPartCode{kControlNoPart});
    if (pressedPart_ != kControlNoPart) callAction(part);
  };
  step(press.position);
  const QPointF released = followMouse(step);
  setPressedPart(kControlNoPart);
  // The action may have disposed or disabled the view, and neither case may end in a click.
  return isAlive() && isEnabled() && isOverPart(released) ? part : ControlPartCode{kControlNoPart};
}

QPointF View::followMouse(const std::function<void(QPointF)>& moved) {
  QDPoint location = GetGlobalMouse();
  // Life is tested again after each wait, as the view may have gone in the meantime. The release
  // itself is not passed to `moved` but returned.
  while (isAlive() && TrackMouseLocation(&location) != kMouseTrackingMouseUp) {
    if (isAlive()) moved(localFromGlobal(toQt(location)));
  }
  return localFromGlobal(toQt(location));
}

void View::callAction(ControlPartCode part) {
  if (action && isAlive()) action(this, part);
}

void View::setPressedPart(ControlPartCode part) {
  if (std::exchange(pressedPart_, part) != part) invalidate();
}

void View::click(ControlPartCode part) {
  const auto self = keep();
  if (isAlive()) partClicked(part);
  // partClicked may dispose the view; sendHit tests for that and then sends nothing.
  sendHit(part);
}

void View::sendHit(ControlPartCode part) {
  if (!isAlive()) return;
  sendUpwards(makeEvent(kEventControlHit)
                  ->set(kEventParamControlPart, typeControlPartCode, part)
                  .set(kEventParamKeyModifiers, typeUInt32, GetCurrentKeyModifiers()));
}

bool View::scroll(EventMouseWheelAxis axis, int32_t delta) {
  const auto self = keep();
  // The innermost view has the first say. A parent is asked when the view inside it reports that
  // it did not move, and false at the top means that nobody did.
  return wheelMoved(axis, delta) || (parent_ && parent_->scroll(axis, delta));
}

View* View::viewForMouseEvent(Event& mouse) {
  View* deepest = viewAt(toQt(mouse.get<HIPoint>(kEventParamWindowMouseLocation, typeHIPoint)));
  while (deepest && !deepest->isEnabled()) deepest = deepest->parent_;
  // The walk past disabled views may have climbed out of this view, in which case nobody here gets
  // the event.
  if (!deepest || !contains(*deepest)) return nullptr;

  std::vector<std::shared_ptr<View>> path;
  for (View* view = deepest; view != parent_; view = view->parent_)
    path.emplace_back(view->keep(), view);
  // The path runs from the innermost view to this one, and the outermost is asked first whether it
  // takes the event for itself. In a window pane with a group and a button, the pane is asked,
  // then the group; the button gets the event without being asked.
  for (; path.size() > 1; path.pop_back()) {
    View& outer = *path.back();
    const OwnedEvent offer = outer.makeEvent(kEventControlInterceptSubviewClick);
    if (outer.send(offer->set(kEventParamEventRef, typeEventRef, &mouse)) == noErr) break;
  }
  // The path keeps the views in memory, but a handler may still have disposed the chosen one.
  return path.back()->isAlive() ? path.back().get() : nullptr;
}

void View::setHoverPosition(std::optional<QPointF> position) {
  // An empty position means that the mouse is not over the view. Entering and leaving repaint it
  // if its look depends on that; moving within it just calls hoverChanged.
  const bool crossed = hover_.has_value() != position.has_value();
  if (std::exchange(hover_, position) == position) return;
  if (crossed && showsHover_) invalidate();
  hoverChanged();
}

}  // namespace carbon
