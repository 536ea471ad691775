#pragma once

#include "ui/core/geometry/GeometryValue.h"

namespace Wexel {

// A size, as scripts see it: [width, height].
class Dimension final : public GeometryValue {
 public:
  static constexpr int32_t getInterfaceID() { return 'DmID'; }

  // In a preferred size, the extent that the element works out itself.
  static constexpr int32_t kUnset = -1;

  Dimension(int32_t width, int32_t height);
  explicit Dimension(Size size) : Dimension(size.width, size.height) {}
  Dimension(double width, double height) : Dimension(round(width), round(height)) {}
  Dimension(const Dimension& other) : Dimension(other.width(), other.height()) {}

  // From an array, an object with width and height, or the source text of either. Throws
  // RuntimeError.
  explicit Dimension(const Variant& value);

  // What the dimension made of `value` would hold, without making one when `value` is geometry.
  static Size sizeOf(const Variant& value);

  int32_t width() const { return at(0); }
  int32_t height() const { return at(1); }
  Size getSize() const { return {width(), height()}; }

  bool hasWidth() const { return width() != kUnset; }
  bool hasHeight() const { return height() != kUnset; }
  bool isIncomplete() const { return !hasWidth() || !hasHeight(); }

  // Both answer whether anything changed. A value that holds no Dimension sets no limit.
  bool raiseToMinimum(const Variant& minimum);
  bool limitToMaximum(const Variant& maximum);

 private:
  bool resize(int32_t width, int32_t height);

  Variant getField(int32_t id) const override;
  void putField(int32_t id, int32_t number) override;
};

}  // namespace Wexel
