#pragma once

namespace KtCore {

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  Rect() = default;
  Rect(double left, double top, double right, double bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  double width() const { return right - left; }
  double height() const { return bottom - top; }

  // Keeps the size.
  void moveTo(double x, double y) { *this = {x, y, x + width(), y + height()}; }

  // Grows to enclose `other` too.
  void combine(const Rect& other) {
    if (other.left < left) left = other.left;
    if (other.top < top) top = other.top;
    if (other.right > right) right = other.right;
    if (other.bottom > bottom) bottom = other.bottom;
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace KtCore
