#pragma once

#include <cstdint>

#include "ui/core/layout/Alignment.h"

namespace Wexel {

enum class Axis { kHorizontal, kVertical };

// A row runs left to right and a column top to bottom: that is their main axis. Every other axis is
// a cross axis, on which the children share one area.
enum class Orientation { kUnknown, kRow, kColumn, kStack };

constexpr bool isMainAxis(Axis axis, Orientation orientation) {
  return orientation == (axis == Axis::kHorizontal ? Orientation::kRow : Orientation::kColumn);
}

constexpr Alignment leadingEdge(Axis axis) {
  return axis == Axis::kHorizontal ? Alignment::kLeft : Alignment::kTop;
}

constexpr Alignment trailingEdge(Axis axis) {
  return axis == Axis::kHorizontal ? Alignment::kRight : Alignment::kBottom;
}

// Room on both sides of something, along one axis.
struct Sides {
  int64_t before = 0;
  int64_t after = 0;

  int64_t sum() const { return before + after; }
  bool operator==(const Sides&) const = default;
};

// Something that exists once for each axis.
template <class T>
struct PerAxis {
  T horizontal{};
  T vertical{};

  T& operator[](Axis axis) { return axis == Axis::kHorizontal ? horizontal : vertical; }
  const T& operator[](Axis axis) const { return axis == Axis::kHorizontal ? horizontal : vertical; }
  bool operator==(const PerAxis&) const = default;
};

inline constexpr Axis kAxes[] = {Axis::kHorizontal, Axis::kVertical};

// One child along one axis. The numbers are 64 bits wide so that no sum of 32-bit inputs overflows.
struct LayoutSpan {
  Alignment alignment = Alignment::kCenter;
  int64_t indent = 0;
  int64_t minimum = 0;
  int64_t maximum = INT32_MAX;
  Sides insets = {};   // what the child needs free around itself
  Sides overlap = {};  // how far a group's own edges reach into that free room

  int64_t position = 0;
  int64_t extent = 0;       // what is arranged
  int64_t outerExtent = 0;  // what the child gets: the extent with the overlap

  int64_t end() const { return position + extent; }
  bool isFixed() const { return minimum == maximum; }

  // Gives the child the extent, as far as its limits allow, and answers what it got.
  int64_t setExtent(int64_t wanted) {
    outerExtent = wanted < minimum || wanted > maximum ? limit(wanted) : wanted + overlap.sum();
    return extent = outerExtent - overlap.sum();
  }

  // Changes only how much room the child takes up in the arrangement.
  void clampExtent(int64_t wanted) { extent = limit(wanted); }

 private:
  int64_t limit(int64_t wanted) const {
    if (wanted < minimum) return minimum;
    return wanted > maximum ? maximum : wanted;
  }
};

using LayoutChildRecord = PerAxis<LayoutSpan>;

// What a container asks of the arrangement of its children.
struct LayoutSettings {
  Orientation orientation = Orientation::kUnknown;
  int64_t spacing = 0;
  PerAxis<Sides> margins = {};
};

}  // namespace Wexel
