// How a view's widget is drawn.

#include "platform/carbon/CoreGraphics.h"
#include "ui/events/UIGraphics.h"
#include "ui/mac/containers/events/KeyboardInput.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/view/MacOS_DrawingSession.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {
namespace {

// Measures the structure region, which takes in everything the control covers. A control that
// isn't rectangular counts with its bounding box.
CGRect getControlRegionBounds(ControlRef control) {
  const OwnedRegion region = NewRgn();
  checkOSStatus(GetControlRegion(control, kControlStructureMetaPart, region.get()));
  return MacOS_qdRectToCGRect(GetRegionBounds(region.get()));
}

}  // namespace

// Requests are merged: a view that is already marked for display waits for its pending draw,
// unless now asks for it at once. Without compositing there is no such deferral after the check,
// and Draw1Control draws before this returns, whatever now says.
void MacOS_HIViewWidget::redraw(bool now) {
  if (!control_ || (HIViewGetNeedsDisplay(control_) && !now)) return;
  if (!composited_) return Draw1Control(control_);
  checkOSStatus(HIViewSetNeedsDisplay(control_, true));
  // HIViewRender draws only what is marked as needing display, so the mark has to be set first.
  if (now) checkOSStatus(HIViewRender(control_));
}

void MacOS_HIViewWidget::setDrawingEnabled(bool enabled) {
  HIViewSetDrawingEnabled(control_, enabled);
}

OSStatus MacOS_HIViewWidget::handleDrawEvent(CarbonUIEvent& event) {
  // The session lasts until this method returns, so the next handler's drawing also takes place
  // within it.
  const MacOS_DrawingSession::Holder session(*this, &event);
  if (!session->isVisible()) return noErr;
  const OSStatus status = handleDraw(event);
  // eventNotHandledErr from handleDraw means that no script drew the element, so the control's
  // standard drawing follows.
  return status == eventNotHandledErr ? event.callNextHandler() : status;
}

// The script draws first and drawContent follows whether or not it did. The handler may have
// destroyed the widget; noErr then keeps handleDrawEvent from passing the event on.
OSStatus MacOS_HIViewWidget::handleDraw(CarbonUIEvent&) {
  const bool drew = callDrawHandler();
  if (!isValid()) return noErr;
  if (drawingSession_) drawContent(*drawingSession_, isActiveAndEnabled());
  return drew ? noErr : eventNotHandledErr;
}

// True only if onDraw is a function, the element has a graphics object and drawElement succeeds.
// Anything else lets the control draw itself.
bool MacOS_HIViewWidget::callDrawHandler() {
  ElementBase& element = getElement();
  if (Variant handler; element.getByName("onDraw", handler) != kOk || !handler.isFunction())
    return false;
  const Ref<UIGraphics> graphics(element.getProperty(PropertyID::kGraphics).as<UIGraphics>());
  if (!graphics) return false;

  const uint32_t buttons = GetCurrentEventButtonState();
  // The platform's tertiary button is the middle one, and its secondary button the right one.
  return graphics->drawElement({.mouseOver = mouseInside_,
                                .leftButtonPressed = (buttons & kPrimaryButtonMask) != 0,
                                .middleButtonPressed = (buttons & kTertiaryButtonMask) != 0,
                                .rightButtonPressed = (buttons & kSecondaryButtonMask) != 0,
                                .hasFocus = isKeyboardFocus(),
                                .modifiers = MacOS_currentKeyModifierState(),
                                .modes = MacOS_currentKeyModeState()}) == kOk;
}

// Can only be called during a draw, and throws kInternalError without a drawing session.
void MacOS_HIViewWidget::fillBackground(const BrushSpec& spec) {
  if (!drawingSession_) throw RuntimeError(kInternalError);
  const MacOS_DrawingSession::Context session(*drawingSession_);
  const CGContextRef context = session.get();
  const HIRect bounds = MacOS_getViewBounds(control_);
  // Limits the fill to what is both visible and within the view, with the view's corner at zero. A
  // clip of 100 by 40 at x 50 in a view of 120 by 30 leaves 70 by 30 at x 50.
  const CGRect area = CGRectIntersection(CGContextGetClipBoundingBox(context), {{}, bounds.size});
  if (CGRectIsEmpty(area)) return;

  const UIWidgetGraphicsInterface::SavedState saved(graphics_);
  // Without compositing, parent and children paint the same surface, so the background must not go
  // over the children. The area has to be in the path before their rectangles are added.
  if (!composited_) {
    CGContextBeginPath(context);
    CGContextAddRect(context, area);
    excludeChildrenFromClip(context, bounds.origin);
  }
  // The unset theme means that the spec carries a plain colour.
  if (spec.themeId == gstate_->getUnsetTheme()) {
    const RGBAColor& color = spec.color;
    CGContextSetRGBFillColor(context, color.red, color.green, color.blue, color.alpha);
  } else {
    checkOSStatus(HIThemeSetFill(static_cast<ThemeBrush>(spec.themeId), context));
  }
  CGContextFillRect(context, area);
  gstate_->traceColor("Filled BG", spec);
}

// Expects the area to fill as the current path, and relies on the even-odd rule. With an area from
// 0 to 100 and a child from 20 to 40, point 30 lies in two rectangles and drops out, while point
// 50 lies in one and stays. The clip also empties the path.
void MacOS_HIViewWidget::excludeChildrenFromClip(CGContextRef context, HIPoint origin) {
  for (const Ref<ElementBase>& child : getChildren()) {
    auto* widget = dynamic_cast<MacOS_HIViewWidget*>(child->getWidget());
    if (!widget || !widget->isVisible()) continue;
    CGRect covered = getControlRegionBounds(widget->getControl());
    // Moves the child into the coordinates of the fill: a child at x 130 in a view whose origin is
    // 100 lands at 30.
    covered.origin = {covered.origin.x - origin.x, covered.origin.y - origin.y};
    CGContextAddRect(context, covered);
  }
  CGContextEOClip(context);
}

// Called by the control when it is about to draw text. It answers only that message, and only
// during a draw; paramErr leaves the colour to the control.
OSStatus MacOS_HIViewWidget::colorProc(ControlRef control, int16_t message, int16_t, bool) {
  MacOS_HIViewWidget* widget = fromControl(control);
  if (!widget || !widget->drawingSession_ || !widget->isValid() ||
      message != kControlMsgApplyTextColor)
    return paramErr;
  // The caller is the platform's C code, so an Error is turned into a status here.
  try {
    const MacOS_DrawingSession::Context context(*widget->drawingSession_);
    widget->getElement().traceFrameworkEvent("kControlMsgApplyTextColor");
    return widget->gstate_->applyForeground(widget->isActiveAndEnabled(), context.get()) ? noErr
                                                                                         : paramErr;
  } catch (const Error&) {
    return paramErr;
  }
}

}  // namespace Wexel
