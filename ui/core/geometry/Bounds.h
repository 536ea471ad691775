#pragma once

#include "ui/core/geometry/GeometryValue.h"

namespace Wexel {

// A rectangle, as scripts see it: [left, top, right, bottom], also named x, y, width and height.
//
// An edge may be unset, and then reads as undefined. While left is unset, right holds the width;
// while top is unset, bottom holds the height. Writing left or x moves that edge alone.
class Bounds final : public GeometryValue {
 public:
  static constexpr int32_t getInterfaceID() { return 'BdID'; }

  static constexpr int32_t kUnsetNearEdge = -2000;  // left and top
  static constexpr int32_t kUnsetFarEdge = -2001;   // right and bottom

  Bounds(int32_t left, int32_t top, int32_t right, int32_t bottom);
  Bounds(double left, double top, double right, double bottom)
      : Bounds(round(left), round(top), round(right), round(bottom)) {}
  Bounds(Position location, Size size);

  // From a rectangle (whose fractions are cut off), an array, an object with x, y, width and height
  // or with left, top, right and bottom, or source text. Throws RuntimeError.
  explicit Bounds(const Variant& value);

  // Unset edges keep their markers.
  Rect getRect() const;
  bool isComplete() const;

 private:
  // The index of an axis's near edge; its far edge follows two places later.
  enum Axis { kHorizontal = 0, kVertical = 1 };

  static Array read(const Variant& source);

  Variant getField(int32_t id) const override;
  void putField(int32_t id, int32_t number) override;

  int32_t nearEdge(Axis axis) const { return at(axis); }
  int32_t farEdge(Axis axis) const { return at(axis + 2); }
  bool hasNearEdge(Axis axis) const { return nearEdge(axis) != kUnsetNearEdge; }
  bool hasFarEdge(Axis axis) const { return farEdge(axis) != kUnsetFarEdge; }
  int64_t origin(Axis axis) const { return hasNearEdge(axis) ? nearEdge(axis) : 0; }

  Variant getNearEdge(Axis axis) const;
  Variant getFarEdge(Axis axis) const;
  Variant getExtent(Axis axis) const;
  void setNearEdge(Axis axis, int32_t edge);
  void setFarEdge(Axis axis, int64_t edge);
};

}  // namespace Wexel
