#pragma once

namespace KtCore {

struct Point {
  double x = 0;
  double y = 0;

  Point() = default;
  Point(double x, double y) : x(x), y(y) {}

  bool operator==(const Point&) const = default;
};

}  // namespace KtCore
