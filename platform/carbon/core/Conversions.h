// Between the layer's value types and Qt's.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/carbon/Types.h"
#include "platform/corefoundation/CFString.h"

namespace carbon {

// Truncates, and saturates what does not fit.
inline int16_t toCoordinate(double value) {
  // NaN is caught first, since clamp lets it through and converting it to an integer is undefined.
  // 40000 becomes 32767, and -3.7 becomes -3.
  return std::isnan(value) ? 0
                           : static_cast<int16_t>(std::clamp<double>(value, INT16_MIN, INT16_MAX));
}

inline QPointF toQt(CGPoint point) { return {point.x, point.y}; }
inline QPoint toQt(QDPoint point) { return {point.h, point.v}; }
inline QRectF toQt(const CGRect& r) {
  return {r.origin.x, r.origin.y, r.size.width, r.size.height};
}
// Built from a width and not from two corners, because QRect's own right() is one less than left
// plus width: edges 10 and 30 give a width of 20.
inline QRect toQt(const QDRect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }
inline QColor toQt(RGBColor c) { return QColor::fromRgba64(c.red, c.green, c.blue); }

inline CGPoint toCGPoint(QPointF point) {
  return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

inline CGRect toCGRect(const QRectF& rect) {
  return {toCGPoint(rect.topLeft()),
          {static_cast<float>(rect.width()), static_cast<float>(rect.height())}};
}

inline QDPoint toQDPoint(QPointF point) {
  return {.v = toCoordinate(point.y()), .h = toCoordinate(point.x())};
}

inline QDRect toQDRect(const QRectF& rect) {
  // The order is top, left, bottom, right. A rectangle at (10, 20) of 30 by 40 gives 20, 10, 60,
  // 40; each edge is truncated by itself.
  return {toCoordinate(rect.top()), toCoordinate(rect.left()), toCoordinate(rect.bottom()),
          toCoordinate(rect.right())};
}

// Null gives the empty text.
QString toQt(CFStringRef text);

// The caller releases the result.
CFStringRef createCFString(const QString& text);

}  // namespace carbon
