// How a view is marked for display and drawn.

#include <QScopedValueRollback>
#include <QStyleOption>

#include "platform/carbon/QuickDraw.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/qt/Context.h"
#include "platform/carbon/qt/Port.h"
#include "platform/carbon/qt/Style.h"
#include "platform/carbon/views/View.h"
#include "platform/carbon/windows/Window.h"

namespace carbon {

// Takes the part in the view's own coordinates, moves it into the window's and cuts it to what is
// visible, so a hidden or fully covered part marks nothing.
void View::invalidate(const QRect& part) {
  if (!window_ || !window_->isVisible()) return;
  const Place place = placeInWindow();
  const QRect area = part.translated(place.origin.toPoint()) & place.visible;
  if (area.isEmpty()) return;
  // What a view changes while it is drawn, before its standard look is painted, shows in that
  // paint.
  if (drawing_.painter && !drawing_.painted && drawing_.area.contains(area)) return;
  // The flag records a request for the whole view. For a view of 100 by 20, a part 50 wide makes
  // the surface dirty there but leaves the flag as it was.
  needsDisplay_ |= part.contains(localRect());
  window_->surface().invalidate(area);
}

void View::setDrawingEnabled(bool enabled) {
  if (std::exchange(drawingEnabled_, enabled) != enabled && enabled) invalidate();
}

void View::draw(QPainter& painter, const QRect& dirty) {
  const Place place = placeInWindow();
  const QRect area = place.visible & dirty;
  if (area.isEmpty() || !drawingEnabled_ || !window_) return;
  const auto self = keep();
  // Cleared before the handlers run, so that a request they make for a later round is not lost.
  needsDisplay_ = false;
  sendDraw(painter, area, place.origin);
  // Children come after their parent and so lie on top of it. A handler may move a child elsewhere
  // meanwhile, hence the loop over a kept list and the test of the parent.
  for (const auto& child : keptChildren()) {
    if (child->parent_ == this) child->draw(painter, area);
  }
}

void View::sendDraw(QPainter& painter, const QRect& area, QPointF origin) {
  CGContext context(painter);
  // The area is in window coordinates, so the clip must be set before the painter moves to the
  // view's origin. With origin (10, 30), the reverse order would shift the clip by that much
  // again.
  painter.setClipRect(area);
  painter.translate(origin.toPoint());

  const OwnedEvent event = makeEvent(kEventControlDraw);
  event->set<CGrafPtr>(kEventParamGrafPort, typeGrafPtr, &window_->surface());
  if (isComposited()) event->set(kEventParamCGContextRef, typeCGContextRef, &context);
  // Lets handleDraw find the painter and invalidate see that a draw is under way. The previous
  // value returns afterwards, also when draws nest.
  const QScopedValueRollback drawing(drawing_, Drawing{&painter, painter.worldTransform(), area});
  send(*event);
}

// A handler may ask for the standard look in the middle of its own drawing, whatever it has done to
// the context by then.
OSStatus View::handleDraw() {
  if (!drawing_.painter) return eventNotHandledErr;
  QPainter& painter = *drawing_.painter;
  const PainterScope scope(painter);
  painter.setWorldTransform(drawing_.local);
  painter.setRenderHint(QPainter::Antialiasing, false);
  paint(painter);
  // From here on, a change is no longer covered by this paint, and invalidate marks it for another
  // round.
  drawing_.painted = true;
  return noErr;
}

void View::initStyleOption(QStyleOption& option) const {
  // Asking for a style option is what makes setHoverPosition repaint the view when the mouse
  // enters or leaves.
  showsHover_ = true;
  const bool enabled = isEnabled();
  option.rect = localRect();
  option.direction = Qt::LeftToRight;
  option.palette = palette();
  option.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
  option.state = QStyle::State_Active;
  if (!enabled) return;
  option.state |= QStyle::State_Enabled;
  if (hasFocus()) option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  if (hover_) option.state |= QStyle::State_MouseOver;
  if (pressedPart_ != kControlNoPart) option.state |= QStyle::State_Sunken;
}

std::optional<QColor> View::customTextColor() {
  if (fontStyle_.flags & kControlUseForeColorMask) return toQt(fontStyle_.foreColor);
  if (!colorProc) return std::nullopt;
  OpaqueGrafPtr& port = currentPort();
  // The port's colour is emptied for the call, so a colour found there afterwards was set by the
  // procedure. The result is copied before the old colour is put back.
  const QScopedValueRollback unset(port.textColor, std::optional<QColor>());
  const OSStatus status =
      colorProc(this, kControlMsgApplyTextColor, GetPortPixelDepth(&port), IsPortColor(&port));
  return status == noErr ? port.textColor : std::nullopt;
}

}  // namespace carbon
