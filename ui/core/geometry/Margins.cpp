#include "ui/core/geometry/Margins.h"
#include "platform/lifetime/Forever.h"

namespace Wexel {
namespace {

constexpr LivePropertyInfo kMarginsProperties[] = {
    {"left", PropertyID::kLeft, MemberKind::kReadWrite},
    {"right", PropertyID::kRight, MemberKind::kReadWrite},
    {"top", PropertyID::kTop, MemberKind::kReadWrite},
    {"bottom", PropertyID::kBottom, MemberKind::kReadWrite},
};

const LivePropertyManager& fields() {
  static const LivePropertyManager manager(kMarginsProperties);
  return manager;
}

int32_t indexOf(int32_t id) {
  switch (id) {
    case PropertyID::kLeft: return 0;
    case PropertyID::kTop: return 1;
    case PropertyID::kRight: return 2;
    default: return 3;
  }
}

}  // namespace

Margins::Margins(int32_t left, int32_t top, int32_t right, int32_t bottom)
    : GeometryValue(lifetime::forever<String, "Margins">(), getInterfaceID(), fields(),
                    {left, top, right, bottom}) {}

Margins::Margins(const Variant& value)
    : GeometryValue(lifetime::forever<String, "Margins">(), getInterfaceID(), fields(),
                    read(toArrayOrObject(value))) {}

Array Margins::read(const Variant& source) {
  if (!source.isNumber()) return readEdges(source);
  const int32_t side = source.getInteger();
  return {side, side, side, side};
}

Rect Margins::getRect() const { return Rect(at(0), at(1), at(2), at(3)); }

Variant Margins::getField(int32_t id) const { return at(indexOf(id)); }

void Margins::putField(int32_t id, int32_t number) { setAt(indexOf(id), number); }

}  // namespace Wexel
