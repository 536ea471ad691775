#include "ui/core/geometry/Point.h"
#include "platform/lifetime/Forever.h"

namespace Wexel {
namespace {

constexpr LivePropertyInfo kPointProperties[] = {
    {"x", PropertyID::kX, MemberKind::kReadWrite},
    {"y", PropertyID::kY, MemberKind::kReadWrite},
};

const LivePropertyManager& fields() {
  static const LivePropertyManager manager(kPointProperties);
  return manager;
}

int32_t indexOf(int32_t id) { return id == PropertyID::kX ? 0 : 1; }

}  // namespace

Point::Point(int32_t x, int32_t y)
    : GeometryValue(lifetime::forever<String, "Point">(), getInterfaceID(), fields(), {x, y}) {}

Point::Point(const Variant& value)
    : GeometryValue(lifetime::forever<String, "Point">(), getInterfaceID(), fields(),
                    readGeometry(value, 2, read)) {}

Position Point::positionOf(const Variant& value) {
  if (const auto pair = firstPairOf(value)) return {pair->first, pair->second};
  return Point(value).getXY();
}

Array Point::read(const Variant& source) {
  if (source.getType() != Variant::Type::kPoint) return readNumbers(source, {"x", "y"});
  const KtCore::Point point = *source.getPoint();
  return {saturate(point.x), saturate(point.y)};
}

Variant Point::getField(int32_t id) const { return at(indexOf(id)); }

void Point::putField(int32_t id, int32_t number) { setAt(indexOf(id), number); }

}  // namespace Wexel
