/*
 * Carries out drawing calls on a QPainter. The painter holds the transform and the clip, while the
 * context holds the inks and the path being built, so saving and restoring must move painter and
 * inks in step. Path calls add to one current path, and filling, stroking or clipping takes it
 * away and leaves an empty one. The path is not part of the saved state.
 */
#include "platform/carbon/qt/Context.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/carbon/CoreGraphics.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/windows/Surface.h"

using carbon::toQt;

namespace {

constexpr qreal kMiterLimit = 10;

void clipToPath(CGContextRef context, Qt::FillRule rule) {
  const QPainterPath path = context->takePath(rule);
  // Intersecting with an empty path would clip away everything, so the clip then stays as it was.
  if (path.elementCount() > 0) context->painter().setClipPath(path, Qt::IntersectClip);
}

// QPainterPath starts a line or curve at the origin when it is empty. The calls that add those ask
// here first and do nothing without a starting point.
bool hasCurrentPoint(CGContextRef context) { return context->path().elementCount() > 0; }

}  // namespace

// Sends y to top + bottom - y. Between 0 and 100, a y of 30 lands at 70; flipping twice gives the
// first state back.
void carbon::flipVertically(QPainter& painter, qreal top, qreal bottom) {
  painter.translate(0, top + bottom);
  painter.scale(1, -1);
}

QColor carbon::colorFromComponents(float red, float green, float blue, float alpha) {
  const auto level = [](float value) {
    // std::clamp would pass NaN through, so it becomes 0 first. A level of 1.5 becomes 1, and -0.2
    // becomes 0.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  };
  return QColor::fromRgbF(level(red), level(green), level(blue), level(alpha));
}

CGContext::CGContext(QPainter& painter) : painter_(painter) {
  // Paired with the last restore in the destructor, which gives the painter back as it was found.
  painter_.save();
  painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  inks_.stroke.setMiterLimit(kMiterLimit);
}

// States still saved are undone first, or the last restore would undo only the innermost of them.
CGContext::~CGContext() {
  while (!saved_.empty()) restore();
  painter_.restore();
}

QPainterPath CGContext::takePath(Qt::FillRule rule) {
  QPainterPath path = std::exchange(path_, {});
  path.setFillRule(rule);
  return path;
}

void CGContext::save() {
  saved_.push_back(inks_);
  painter_.save();
}

void CGContext::restore() {
  // A restore without a save is ignored; it would otherwise take the state that the constructor
  // saved.
  if (saved_.empty()) return;
  painter_.restore();
  inks_ = saved_.back();
  saved_.pop_back();
}

CGRect CGRectIntersection(CGRect first, CGRect second) {
  return carbon::toCGRect(toQt(first).intersected(toQt(second)));
}

void CGContextSaveGState(CGContextRef context) { context->save(); }

void CGContextRestoreGState(CGContextRef context) { context->restore(); }

void CGContextTranslateCTM(CGContextRef context, float dx, float dy) {
  context->painter().translate(dx, dy);
}

void CGContextScaleCTM(CGContextRef context, float sx, float sy) {
  context->painter().scale(sx, sy);
}

void CGContextSetRGBFillColor(CGContextRef context, float red, float green, float blue,
                              float alpha) {
  context->inks().fill = carbon::colorFromComponents(red, green, blue, alpha);
}

void CGContextSetRGBStrokeColor(CGContextRef context, float red, float green, float blue,
                                float alpha) {
  context->inks().stroke.setColor(carbon::colorFromComponents(red, green, blue, alpha));
}

void CGContextSetLineWidth(CGContextRef context, float width) {
  constexpr float kWidestLine = 32767;
  // A negative width or NaN fails the comparison and leaves the width as it was; larger widths are
  // cut to 32767.
  if (width >= 0) context->inks().stroke.setWidthF(std::min(width, kWidestLine));
}

void CGContextSetLineCap(CGContextRef context, CGLineCap cap) {
  // The cap's value is the index, so the order of the entries matters. The joins below work alike.
  constexpr Qt::PenCapStyle kCaps[] = {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
  context->inks().stroke.setCapStyle(kCaps[cap]);
}

void CGContextSetLineJoin(CGContextRef context, CGLineJoin join) {
  // Past the miter limit, SvgMiterJoin falls back to a bevel, where Qt::MiterJoin would cut the
  // point short.
  constexpr Qt::PenJoinStyle kJoins[] = {Qt::SvgMiterJoin, Qt::RoundJoin, Qt::BevelJoin};
  context->inks().stroke.setJoinStyle(kJoins[join]);
}

void CGContextBeginPath(CGContextRef context) { context->takePath(); }

void CGContextMoveToPoint(CGContextRef context, float x, float y) { context->path().moveTo(x, y); }

void CGContextAddLineToPoint(CGContextRef context, float x, float y) {
  if (hasCurrentPoint(context)) context->path().lineTo(x, y);
}

void CGContextAddCurveToPoint(CGContextRef context, float control1X, float control1Y,
                              float control2X, float control2Y, float x, float y) {
  if (!hasCurrentPoint(context)) return;
  context->path().cubicTo(control1X, control1Y, control2X, control2Y, x, y);
}

void CGContextAddRect(CGContextRef context, CGRect rect) {
  // A negative size is turned round: x 20 with width -10 becomes x 10 with width 10.
  context->path().addRect(toQt(rect).normalized());
}

void CGContextClosePath(CGContextRef context) { context->path().closeSubpath(); }

void CGContextFillPath(CGContextRef context) {
  // The path is used up, so stroking the same outline afterwards needs it built again.
  context->painter().fillPath(context->takePath(), context->inks().fill);
}

void CGContextStrokePath(CGContextRef context) {
  context->painter().strokePath(context->takePath(), context->inks().stroke);
}

void CGContextClip(CGContextRef context) { clipToPath(context, Qt::WindingFill); }

void CGContextEOClip(CGContextRef context) { clipToPath(context, Qt::OddEvenFill); }

void CGContextFillRect(CGContextRef context, CGRect rect) {
  // The current path is dropped although the rectangle does not use it.
  context->takePath();
  context->painter().fillRect(toQt(rect), context->inks().fill);
}

void CGContextClearRect(CGContextRef context, CGRect rect) {
  QPainter& painter = context->painter();
  carbon::Surface::noteClearedPixels(painter.device());
  const carbon::PainterScope scope(painter);
  // Clear mode makes the pixels transparent whatever the colour, so the black below never shows.
  // Unlike CGContextFillRect, this keeps the current path.
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  painter.fillRect(toQt(rect), Qt::black);
}

void CGContextClipToRect(CGContextRef context, CGRect rect) {
  context->takePath();
  context->painter().setClipRect(toQt(rect).normalized(), Qt::IntersectClip);
}

CGRect CGContextGetClipBoundingBox(CGContextRef context) {
  const QPainter& painter = context->painter();
  if (painter.hasClipping()) return carbon::toCGRect(painter.clipBoundingRect());
  // With no clip, the whole window is mapped back into the context's coordinates: at a scale of 2,
  // a window of 200 by 100 gives 100 by 50.
  return carbon::toCGRect(painter.worldTransform().inverted().mapRect(QRectF(painter.window())));
}

CGColorRef CGColorCreateGenericRGB(float red, float green, float blue, float alpha) {
  return new CGColor(red, green, blue, alpha);
}
