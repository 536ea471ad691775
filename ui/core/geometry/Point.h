#pragma once

#include "ui/core/geometry/GeometryValue.h"

namespace Wexel {

// A location, as scripts see it: [x, y].
class Point final : public GeometryValue {
 public:
  static constexpr int32_t getInterfaceID() { return 'PtID'; }

  Point(int32_t x, int32_t y);
  explicit Point(Position position) : Point(position.x, position.y) {}
  Point(double x, double y) : Point(round(x), round(y)) {}

  // From an array, an object with x and y, or the source text of either. Throws RuntimeError.
  explicit Point(const Variant& value);

  // What the point made of `value` would hold, without making one when `value` is geometry.
  static Position positionOf(const Variant& value);

  int32_t x() const { return at(0); }
  int32_t y() const { return at(1); }
  Position getXY() const { return {x(), y()}; }

 private:
  static Array read(const Variant& source);

  Variant getField(int32_t id) const override;
  void putField(int32_t id, int32_t number) override;
};

}  // namespace Wexel
