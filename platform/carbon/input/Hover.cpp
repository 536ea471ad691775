/*
 * Works out which view and tracking areas lie under the mouse and reports what changed. For a
 * mouse event, follow() finds the innermost enabled view, gathers the areas of it and its
 * ancestors, and passes both on to setView and setAreas. These compare them with the stored ones.
 * SetThemeCursor relies on the window that follow() stored last.
 */
#include "platform/carbon/input/Hover.h"

#include <algorithm>

#include "platform/carbon/Input.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/windows/Canvas.h"
#include "platform/carbon/windows/Window.h"
#include "platform/lifetime/Forever.h"

namespace carbon {
namespace {

void tell(TrackingArea& area, uint32_t kind, QPointF global) {
  View* view = area.view;
  if (!view || !view->isAlive()) return;
  // Event locations include the origin of the bounds: local (10, 10) in a view whose bounds start
  // at (0, 50) is sent as (10, 60).
  const QPointF location = view->localFromGlobal(global) + view->bounds().topLeft();
  view->send(view->makeEvent(kind)
                 ->set(kEventParamHIViewTrackingArea, typeHIViewTrackingAreaRef, &area)
                 .set(kEventParamMouseLocation, typeHIPoint, toCGPoint(location))
                 .set(kEventParamKeyModifiers, typeUInt32, GetCurrentKeyModifiers()));
}

}  // namespace

Hover& Hover::instance() {
  static lifetime::Forever<Hover> hover;
  return *hover;
}

void Hover::follow(Event& mouse) {
  const auto source = mouse.get<WindowRef>(kEventParamWindowRef, typeWindowRef);
  const bool left = mouse.kind() == kEventMouseExited;
  // The exit of one window can arrive after another has been entered; it must not clear the newer
  // hover.
  if (left && source != window_) return;
  window_ = source;

  const QPointF global = toQt(mouse.get<HIPoint>(kEventParamMouseLocation, typeHIPoint));
  View* view = nullptr;
  if (Window* window = left ? nullptr : Target::find<Window>(source))
    view = window->contentView().viewAt(global - window->structure().topLeft());
  while (view && !view->isEnabled()) view = view->parent();

  // Walking outwards and inserting in front leaves the outermost area first. An area without a
  // shape covers its whole view.
  Areas areas;
  for (View* around = view; around; around = around->parent()) {
    for (const auto& area : around->trackingAreas) {
      if (!area->shape || area->shape->contains(around->localFromGlobal(global)))
        areas.insert(areas.begin(), area);
    }
  }
  setView(view, global);
  setAreas(std::move(areas), global);
}

void Hover::setView(View* view, QPointF global) {
  // The pointer shares ownership with what keep() returns but points at the view, so the view
  // stays alive during the calls below.
  const auto next = view ? std::shared_ptr<View>(view->keep(), view) : nullptr;
  const auto previous = std::exchange(view_, next).lock();
  if (previous && previous != next && previous->isAlive()) previous->setHoverPosition(std::nullopt);
  if (next) next->setHoverPosition(next->localFromGlobal(global));
}

void Hover::setAreas(Areas areas, QPointF global) {
  // Stored before anything is sent, so a handler that leads back here sees the new state, while
  // the loops run on local copies. Exits go innermost first, then entries outermost first: from
  // [a, b] to [a, c], b is exited and c entered.
  const Areas previous = std::exchange(areas_, areas);
  for (auto area = previous.rbegin(); area != previous.rend(); ++area) {
    if (std::ranges::count(areas, *area) == 0)
      tell(**area, kEventControlTrackingAreaExited, global);
  }
  for (const auto& area : areas) {
    if (std::ranges::count(previous, area) == 0)
      tell(*area, kEventControlTrackingAreaEntered, global);
  }
}

}  // namespace carbon

OSStatus SetThemeCursor(ThemeCursor cursor) {
  using namespace carbon;
  const Window* window = Target::find<Window>(Hover::instance().window());
  if (window && window->canvas())
    window->canvas()->setCursor(cursor == kThemeIBeamCursor ? Qt::IBeamCursor : Qt::ArrowCursor);
  return noErr;
}
