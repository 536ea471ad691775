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
    window->setFrameLocation(scaleInts(Point(location).getXY()));
  }
}

Variant pullFrameSize(UIWidget& widget) {
  auto* window = widget.getInterface<UIWidgetWindowInterface>();
  if (!window) return {};
  const Rect frame = window->getFrameBounds();
  return makeRef<Dimension>(unscaleSize({saturate(frame.width()), saturate(frame.height())}));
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

}  // namespace Wexel
