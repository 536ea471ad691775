#include "ui/core/properties/WindowGeometryProperties.h"

#include "ui/core/Scaling.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/geometry/Point.h"
#include "ui/core/properties/MemberAccess.h"
#include "ui/core/widget/UIWidgetWindowInterface.h"

namespace Wexel {
namespace {

Variant pullFrameLocation(UIWidget& widget) {
  auto* window = widget.getInterface<UIWidgetWindowInterface>();
  return window ? makeRef<Point>(unscaleInts(window->getFrameLocation())) : Variant();
}

void pushFrameLocation(UIWidget& widget, const Variant& location) {
  if (auto* window = widget.getInterface<UIWidgetWindowInterface>()) {
    window->setFrameLocation(scaleInts(Point::positionOf(location)));
  }
}

Variant pullFrameSize(UIWidget& widget) {
  auto* window = widget.getInterface<UIWidgetWindowInterface>();
  if (!window) return {};
  const Rect frame = window->getFrameBounds();
  return makeRef<Dimension>(unscaleSize({saturate(frame.width()), saturate(frame.height())}));
}

// The two locations are one place, so the one written last is the only one still to be pushed.
void supersede(ElementBase& window, int32_t olderID, int32_t newerID) {
  if (window.isPropertyApplied(olderID)) return;
  window.setPropertyApplied(olderID, true);
  window.refreshProperty(olderID);
  if (!window.getWidget()) window.setPropertyApplied(newerID, false);
}

}  // namespace

const MemberTable& WindowGeometryProperties::windowMembers() {
  static const MemberTable table(
      members(), {
                     {.info = readOnly("frameBounds", PropertyID::kFrameBounds, "Bounds")},
                     {.info = readWrite("frameLocation", PropertyID::kFrameLocation, "Point"),
                      .pull = pullFrameLocation,
                      .push = pushFrameLocation},
                     {.info = readOnly("frameSize", PropertyID::kFrameSize, "Dimension"),
                      .pull = pullFrameSize},
                 });
  return table;
}

WindowGeometryProperties::WindowGeometryProperties() : GeometryProperties(windowMembers()) {}

Variant WindowGeometryProperties::read(ElementBase& element, int32_t id) {
  if (id != PropertyID::kFrameBounds) return GeometryProperties::read(element, id);
  return bindToProperty(readBounds(element, PropertyID::kFrameLocation, PropertyID::kFrameSize),
                        element, id);
}

void WindowGeometryProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  GeometryProperties::write(element, id, value);
  if (id == PropertyID::kFrameLocation) {
    supersede(element, PropertyID::kLocation, PropertyID::kFrameLocation);
  } else if (id == PropertyID::kLocation || id == PropertyID::kBounds) {
    supersede(element, PropertyID::kFrameLocation, PropertyID::kLocation);
  }
}

}  // namespace Wexel
