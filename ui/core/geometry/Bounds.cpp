#include "ui/core/geometry/Bounds.h"
#include "platform/lifetime/Forever.h"

namespace Wexel {
namespace {

constexpr LivePropertyInfo kBoundsProperties[] = {
    {"x", PropertyID::kX, MemberKind::kReadWrite},
    {"y", PropertyID::kY, MemberKind::kReadWrite},
    {"width", PropertyID::kWidth, MemberKind::kReadWrite},
    {"height", PropertyID::kHeight, MemberKind::kReadWrite},
    {"left", PropertyID::kLeft, MemberKind::kReadWrite},
    {"right", PropertyID::kRight, MemberKind::kReadWrite},
    {"top", PropertyID::kTop, MemberKind::kReadWrite},
    {"bottom", PropertyID::kBottom, MemberKind::kReadWrite},
};

const LivePropertyManager& fields() {
  static const LivePropertyManager manager(kBoundsProperties);
  return manager;
}

}  // namespace

Bounds::Bounds(int32_t left, int32_t top, int32_t right, int32_t bottom)
    : GeometryValue(lifetime::forever<String, "Bounds">(), getInterfaceID(), fields(),
                    {left, top, right, bottom}) {}

Bounds::Bounds(Position location, Size size)
    : Bounds(location.x, location.y, saturate(int64_t{location.x} + size.width),
             saturate(int64_t{location.y} + size.height)) {}

Bounds::Bounds(const Variant& value)
    : GeometryValue(lifetime::forever<String, "Bounds">(), getInterfaceID(), fields(),
                    read(toArrayOrObject(value))) {}

Array Bounds::read(const Variant& source) {
  LiveObject* object = source.getLiveObject();
  if (Variant x; !object || object->getByName("x", x) != kOk) return readEdges(source);

  const Array box = readNumbers(source, {"x", "y", "width", "height"});
  return {box[0], box[1], saturate(box[0].getDouble() + box[2].getDouble()),
          saturate(box[1].getDouble() + box[3].getDouble())};
}

Rect Bounds::getRect() const { return Rect(at(0), at(1), at(2), at(3)); }

bool Bounds::isComplete() const {
  return hasNearEdge(kHorizontal) && hasNearEdge(kVertical) && hasFarEdge(kHorizontal) &&
         hasFarEdge(kVertical);
}

Variant Bounds::getField(int32_t id) const {
  switch (id) {
    case PropertyID::kX:
    case PropertyID::kLeft: return getNearEdge(kHorizontal);
    case PropertyID::kY:
    case PropertyID::kTop: return getNearEdge(kVertical);
    case PropertyID::kRight: return getFarEdge(kHorizontal);
    case PropertyID::kBottom: return getFarEdge(kVertical);
    case PropertyID::kWidth: return getExtent(kHorizontal);
    default: return getExtent(kVertical);
  }
}

void Bounds::putField(int32_t id, int32_t number) {
  switch (id) {
    case PropertyID::kX:
    case PropertyID::kLeft: return setNearEdge(kHorizontal, number);
    case PropertyID::kY:
    case PropertyID::kTop: return setNearEdge(kVertical, number);
    case PropertyID::kRight: return setFarEdge(kHorizontal, number);
    case PropertyID::kBottom: return setFarEdge(kVertical, number);
    case PropertyID::kWidth: return setFarEdge(kHorizontal, origin(kHorizontal) + number);
    default: return setFarEdge(kVertical, origin(kVertical) + number);
  }
}

Variant Bounds::getNearEdge(Axis axis) const {
  return hasNearEdge(axis) ? nearEdge(axis) : Variant();
}

Variant Bounds::getFarEdge(Axis axis) const { return hasFarEdge(axis) ? farEdge(axis) : Variant(); }

Variant Bounds::getExtent(Axis axis) const {
  return hasFarEdge(axis) ? saturate(farEdge(axis) - origin(axis)) : Variant();
}

void Bounds::setNearEdge(Axis axis, int32_t edge) {
  if (!hasNearEdge(axis) && hasFarEdge(axis)) setFarEdge(axis, int64_t{edge} + farEdge(axis));
  setAt(axis, edge);
}

void Bounds::setFarEdge(Axis axis, int64_t edge) { setAt(axis + 2, saturate(edge)); }

}  // namespace Wexel
