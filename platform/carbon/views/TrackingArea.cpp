/*
 * Implements the HIView calls that create, change, identify and dispose of tracking areas. A view
 * owns its areas through shared pointers, while callers hold raw ones; a set of the existing
 * areas, kept up by the constructor and destructor, lets each call check such a pointer first.
 */
#include <unordered_set>

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/views/View.h"
#include "platform/lifetime/Forever.h"

using namespace carbon;

namespace {

std::unordered_set<const TrackingArea*>& existingAreas() {
  static lifetime::Forever<std::unordered_set<const TrackingArea*>> areas;
  return *areas;
}

bool isValid(const TrackingArea* area) {
  // The set must be asked first: a stale pointer is not in it, so `area->view` is read only from
  // an area that exists.
  return existingAreas().contains(area) && HIViewIsValid(area->view);
}

}  // namespace

TrackingArea::TrackingArea(View& owner, HIViewTrackingAreaID areaID) : view(&owner), id(areaID) {
  existingAreas().insert(this);
}

TrackingArea::~TrackingArea() { existingAreas().erase(this); }

OSStatus HIViewNewTrackingArea(HIViewRef view, const HIRect* shape, HIViewTrackingAreaID id,
                               HIViewTrackingAreaRef* area) {
  if (!HIViewIsValid(view)) return paramErr;
  *area = view->trackingAreas.emplace_back(std::make_shared<TrackingArea>(*view, id)).get();
  return HIViewChangeTrackingArea(*area, shape);
}

OSStatus HIViewChangeTrackingArea(HIViewTrackingAreaRef area, const HIRect* shape) {
  if (!isValid(area)) return paramErr;
  area->shape.reset();
  // The shape arrives in the coordinates of the view's bounds and is stored in local ones: with
  // bounds at (10, 20), a shape at (15, 25) is kept at (5, 5).
  if (shape) area->shape = toQt(*shape).translated(-area->view->bounds().topLeft());
  return noErr;
}

OSStatus HIViewGetTrackingAreaID(HIViewTrackingAreaRef area, HIViewTrackingAreaID* id) {
  if (!isValid(area)) return paramErr;
  *id = area->id;
  return noErr;
}

OSStatus HIViewDisposeTrackingArea(HIViewTrackingAreaRef area) {
  if (!isValid(area)) return paramErr;
  // Clearing `view` invalidates the area even if someone else still shares it. The old value is
  // needed below, where the erasure may free the area; after that `area` must not be dereferenced.
  View* view = std::exchange(area->view, nullptr);
  std::erase_if(view->trackingAreas, [area](const auto& each) { return each.get() == area; });
  return noErr;
}
