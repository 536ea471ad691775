#pragma once

#include <cstdint>

namespace Wexel {

// The numbers are those of the script constants, Wexel.Alignment.TOP and so on.
enum class Alignment : int32_t {
  kNone = 0,
  kTop = 1,
  kBottom = 2,
  kLeft = 3,
  kRight = 4,
  kFill = 5,
  kCenter = 6,
  kBefore = 7,  // this and the next are for titles only
  kAfter = 8,
};

constexpr bool isHorizontalAlignment(Alignment alignment) {
  return alignment >= Alignment::kLeft && alignment <= Alignment::kAfter;
}

constexpr bool isVerticalAlignment(Alignment alignment) {
  return alignment == Alignment::kTop || alignment == Alignment::kBottom ||
         alignment == Alignment::kFill || alignment == Alignment::kCenter;
}

// What a `justify` property reads.
constexpr const char* justifyName(Alignment justify) {
  if (justify == Alignment::kCenter) return "center";
  return justify == Alignment::kRight ? "right" : "left";
}

}  // namespace Wexel
