#pragma once

#include <algorithm>

#include "ui/core/Types.h"

// Elements count in script units and widgets in platform units. "Scale" goes from the first to the
// second, "unscale" back. Whole numbers are truncated, and sizes never become negative.
namespace Wexel {

// Platform units per script unit. The platform layer already allows for the screen's density.
inline constexpr double kHorizontalScale = 1.0;
inline constexpr double kVerticalScale = 1.0;

inline int32_t toExtent(double number) { return std::max(saturate(number), 0); }

inline Position scaleInts(Position position) {
  return {saturate(position.x * kHorizontalScale), saturate(position.y * kVerticalScale)};
}

inline Position unscaleInts(Position position) {
  return {saturate(position.x / kHorizontalScale), saturate(position.y / kVerticalScale)};
}

inline Size scaleSize(Size size) {
  return {toExtent(size.width * kHorizontalScale), toExtent(size.height * kVerticalScale)};
}

inline Size unscaleSize(Size size) {
  return {toExtent(size.width / kHorizontalScale), toExtent(size.height / kVerticalScale)};
}

inline Insets unscaleMargins(const Insets& margins) {
  return {toExtent(margins.left / kHorizontalScale), toExtent(margins.top / kVerticalScale),
          toExtent(margins.right / kHorizontalScale), toExtent(margins.bottom / kVerticalScale)};
}

inline Rect unscaleRect(const Rect& rect) {
  return {rect.left / kHorizontalScale, rect.top / kVerticalScale, rect.right / kHorizontalScale,
          rect.bottom / kVerticalScale};
}

}  // namespace Wexel
