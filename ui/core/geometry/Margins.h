#pragma once

#include "ui/core/geometry/GeometryValue.h"

namespace Wexel {

// The room inside a container's four edges, as scripts see it: [left, top, right, bottom].
class Margins final : public GeometryValue {
 public:
  static constexpr int32_t getInterfaceID() { return 'MrID'; }

  Margins(int32_t left, int32_t top, int32_t right, int32_t bottom);
  explicit Margins(const Insets& sides)
      : Margins(sides.left, sides.top, sides.right, sides.bottom) {}
  Margins(const Margins& other) : Margins(other.at(0), other.at(1), other.at(2), other.at(3)) {}

  // From one number for all sides, a rectangle, an array, an object with left, top, right and
  // bottom, or source text. Throws RuntimeError.
  explicit Margins(const Variant& value);

  Rect getRect() const;
  Insets getSides() const { return {at(0), at(1), at(2), at(3)}; }

 private:
  static Array read(const Variant& source);

  Variant getField(int32_t id) const override;
  void putField(int32_t id, int32_t number) override;
};

}  // namespace Wexel
