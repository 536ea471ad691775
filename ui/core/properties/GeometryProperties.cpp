#include "ui/core/properties/GeometryProperties.h"

#include "ui/core/Scaling.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/geometry/Bounds.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/geometry/Point.h"
#include "ui/core/properties/MemberAccess.h"

namespace Wexel {
namespace {

Variant pullLocation(UIWidget& widget) { return makeRef<Point>(unscaleInts(widget.getLocation())); }

void pushLocation(UIWidget& widget, const Variant& location) {
  widget.setLocation(scaleInts(Point::positionOf(location)));
}

Variant pullSize(UIWidget& widget) { return makeRef<Dimension>(unscaleSize(widget.getSize())); }

void pushSize(UIWidget& widget, const Variant& size) {
  widget.setSize(scaleSize(Dimension::sizeOf(size)));
}

Ref<Dimension> withinLimits(ElementBase& element, Ref<Dimension> size) {
  size->raiseToMinimum(element.getProperty(PropertyID::kMinimumSize));
  size->limitToMaximum(element.getProperty(PropertyID::kMaximumSize));
  return size;
}

// The limit that holds while none was written.
Variant widgetLimit(ElementBase& element, int32_t id) {
  UIWidget* widget = element.getWidget();
  if (id == PropertyID::kMinimumSize) {
    return makeRef<Dimension>(widget ? widget->getMinimumSize() : Size());
  }
  return widget ? makeRef<Dimension>(widget->getMaximumSize()) : Variant();
}

}  // namespace

const MemberTable& GeometryProperties::members() {
  static const MemberTable table = {
      {.info = readWrite("bounds", PropertyID::kBounds, "Bounds")},
      {.info = readWrite("location", PropertyID::kLocation, "Point"),
       .pull = pullLocation,
       .push = pushLocation},
      {.info = readWrite("maximumSize", PropertyID::kMaximumSize, "Dimension")},
      {.info = readWrite("minimumSize", PropertyID::kMinimumSize, "Dimension")},
      {.info = readWrite("placement", PropertyID::kBounds, "")},
      {.info = readWrite("preferredSize", PropertyID::kPreferredSize, "Dimension")},
      {.info = readWrite("size", PropertyID::kSize, "Dimension"),
       .pull = pullSize,
       .push = pushSize},
      {.info = readOnly("windowBounds", PropertyID::kWindowBounds, "Bounds")},
  };
  return table;
}

GeometryProperties::GeometryProperties() : GeometryProperties(members()) {}

GeometryProperties::GeometryProperties(const MemberTable& table) : UIElementProperties(table) {}

Code GeometryProperties::get(LiveObject& owner, int32_t id, Variant& result, Error* errors) {
  const Code code = UIElementProperties::get(owner, id, result, errors);
  const bool isBounds = id == PropertyID::kBounds || id == PropertyID::kFrameBounds;
  return code == kOk && isBounds && !result.isDefined() ? kUndefined : code;
}

Variant GeometryProperties::read(ElementBase& element, int32_t id) {
  Variant value;
  switch (id) {
    case PropertyID::kWindowBounds: return UIElementProperties::read(element, id);
    case PropertyID::kBounds:
      value = readBounds(element, PropertyID::kLocation, PropertyID::kSize);
      break;
    case PropertyID::kPreferredSize: value = readPreferredSize(element); break;
    case PropertyID::kMinimumSize:
    case PropertyID::kMaximumSize:
      value = UIElementProperties::read(element, id);
      if (!value.isDefined()) value = widgetLimit(element, id);
      break;
    default: value = UIElementProperties::read(element, id);
  }
  return bindToProperty(value, element, id);
}

Variant GeometryProperties::readBounds(ElementBase& element, int32_t locationID, int32_t sizeID) {
  const Ref location = UIElementProperties::read(element, locationID).as<Point>();
  if (!location) return {};
  const Ref size = UIElementProperties::read(element, sizeID).as<Dimension>();
  if (!size) return {};
  return makeRef<Bounds>(location->getXY(), size->getSize());
}

// What the element works out is stored, so it does that only once.
Variant GeometryProperties::readPreferredSize(ElementBase& element) {
  const Ref given = UIElementProperties::read(element, PropertyID::kPreferredSize).as<Dimension>();
  if (given && !given->isIncomplete()) return given;

  Size size = element.getPreferredSize();
  if (given && given->hasWidth()) size.width = given->width();
  if (given && given->hasHeight()) size.height = given->height();
  const Variant complete = makeRef<Dimension>(size);
  element.setStoredValue(PropertyID::kPreferredSize, complete);
  return complete;
}

void GeometryProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  switch (id) {
    case PropertyID::kBounds: return writeBounds(element, value);
    case PropertyID::kMinimumSize:
    case PropertyID::kMaximumSize: return writeLimit(element, id, value);
    case PropertyID::kPreferredSize:
      return store(element, id, makeReplacement<Dimension>(value, element.getStoredValue(id)));
    case PropertyID::kSize:
      return replace(element, id, withinLimits(element, makeRef<Dimension>(value)));
    default: return replace(element, id, makeRef<Point>(value));
  }
}

void GeometryProperties::writeBounds(ElementBase& element, const Variant& value) {
  const Rect rect = Bounds(value).getRect();
  store(element, PropertyID::kLocation, makeRef<Point>(saturate(rect.left), saturate(rect.top)));
  const auto size = makeRef<Dimension>(saturate(rect.width()), saturate(rect.height()));
  store(element, PropertyID::kSize, withinLimits(element, size));
}

// A new limit gives way to the other one, and takes the present size along.
void GeometryProperties::writeLimit(ElementBase& element, int32_t id, const Variant& value) {
  const bool isMinimum = id == PropertyID::kMinimumSize;
  const auto limit = makeRef<Dimension>(value);
  if (isMinimum) {
    limit->limitToMaximum(element.getProperty(PropertyID::kMaximumSize));
  } else {
    limit->raiseToMinimum(element.getProperty(PropertyID::kMinimumSize));
  }

  if (const Ref present = element.getStoredValue(PropertyID::kSize).as<Dimension>()) {
    const auto size = makeRef<Dimension>(*present);
    if (isMinimum ? size->raiseToMinimum(limit) : size->limitToMaximum(limit)) {
      replace(element, PropertyID::kSize, size);
    }
  }
  replace(element, id, limit);
}

void GeometryProperties::replace(ElementBase& element, int32_t id, const Ref<LiveObject>& value) {
  store(element, id, inheritObjectID(value, element.getProperty(id)));
}

}  // namespace Wexel
