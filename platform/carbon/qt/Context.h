#pragma once

#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "platform/carbon/Types.h"

// What a CGContextRef points to: an active painter, with a current path and the colours to fill and
// stroke it with. Destroying the context leaves the painter as it was found.
struct CGContext {
 public:
  struct Inks {
    QColor fill = Qt::black;
    QPen stroke = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
  };

  explicit CGContext(QPainter& painter);
  ~CGContext();
  CGContext(const CGContext&) = delete;
  CGContext& operator=(const CGContext&) = delete;

  QPainter& painter() { return painter_; }
  Inks& inks() { return inks_; }
  QPainterPath& path() { return path_; }

  // Answers the current path and leaves an empty one.
  QPainterPath takePath(Qt::FillRule rule = Qt::WindingFill);

  void save();
  void restore();

 private:
  QPainter& painter_;
  Inks inks_;
  std::vector<Inks> saved_;
  QPainterPath path_;
};

namespace carbon {

// Puts a painter's state back at the end of a scope.
class PainterScope {
 public:
  explicit PainterScope(QPainter& painter) : painter_(painter) { painter_.save(); }
  ~PainterScope() { painter_.restore(); }
  PainterScope(const PainterScope&) = delete;
  PainterScope& operator=(const PainterScope&) = delete;

 private:
  QPainter& painter_;
};

// Mirrors what is drawn from now on, so that `top` and `bottom` change places.
void flipVertically(QPainter& painter, qreal top, qreal bottom);

// Clamps the components, and takes one that is no number for 0.
QColor colorFromComponents(float red, float green, float blue, float alpha);

}  // namespace carbon
