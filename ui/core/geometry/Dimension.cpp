#include "ui/core/geometry/Dimension.h"
#include "platform/lifetime/Forever.h"

#include <algorithm>

namespace Wexel {
namespace {

constexpr LivePropertyInfo kDimensionProperties[] = {
    {"width", PropertyID::kWidth, MemberKind::kReadWrite},
    {"height", PropertyID::kHeight, MemberKind::kReadWrite},
};

const LivePropertyManager& fields() {
  static const LivePropertyManager manager(kDimensionProperties);
  return manager;
}

int32_t indexOf(int32_t id) { return id == PropertyID::kWidth ? 0 : 1; }

}  // namespace

Dimension::Dimension(int32_t width, int32_t height)
    : GeometryValue(lifetime::forever<String, "Dimension">(), getInterfaceID(), fields(),
                    {width, height}) {}

Dimension::Dimension(const Variant& value)
    : GeometryValue(lifetime::forever<String, "Dimension">(), getInterfaceID(), fields(),
                    readGeometry(value, 2, [](const Variant& source) {
                      return readNumbers(source, {"width", "height"});
                    })) {}

Size Dimension::sizeOf(const Variant& value) {
  if (const auto pair = firstPairOf(value)) return {pair->first, pair->second};
  return Dimension(value).getSize();
}

bool Dimension::raiseToMinimum(const Variant& minimum) {
  const auto* limit = minimum.as<Dimension>();
  return limit && resize(std::max(width(), limit->width()), std::max(height(), limit->height()));
}

bool Dimension::limitToMaximum(const Variant& maximum) {
  const auto* limit = maximum.as<Dimension>();
  return limit && resize(std::min(width(), limit->width()), std::min(height(), limit->height()));
}

bool Dimension::resize(int32_t newWidth, int32_t newHeight) {
  if (newWidth == width() && newHeight == height()) return false;
  elements() = {newWidth, newHeight};
  return true;
}

Variant Dimension::getField(int32_t id) const { return at(indexOf(id)); }

void Dimension::putField(int32_t id, int32_t number) { setAt(indexOf(id), number); }

}  // namespace Wexel
