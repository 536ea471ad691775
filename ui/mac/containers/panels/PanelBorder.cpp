#include "ui/mac/containers/panels/PanelBorder.h"

#include <initializer_list>

#include "platform/carbon/CoreGraphics.h"

namespace Wexel {
namespace {

constexpr PanelBorder kBorders[] = {
    {"etched", 0.5f, 1, 0.5f, 1},         {"black", 0.66f, 0, 0.66f, 0},
    {"gray", 0.66f, 0.33f, 0.66f, 0.33f}, {"sunken", 0.66f, 0.5f, 0.9f, 1},
    {"raised", 0.9f, 1, 0.66f, 0.5f},
};

// Lines run through the middles of pixels.
struct Edges {
  explicit Edges(CGRect rect)
      : left(rect.origin.x + 0.5f),
        top(rect.origin.y + 0.5f),
        right(left + rect.size.width - 1),
        bottom(top + rect.size.height - 1) {}

  float left, top, right, bottom;
};

using Line = std::initializer_list<CGPoint>;

void stroke(CGContextRef context, float grey, std::initializer_list<Line> lines) {
  CGContextSetRGBStrokeColor(context, grey, grey, grey, 1);
  CGContextSetLineWidth(context, 1);
  CGContextSetLineCap(context, kCGLineCapButt);
  CGContextBeginPath(context);
  for (const Line& line : lines) {
    CGContextMoveToPoint(context, line.begin()->x, line.begin()->y);
    for (auto point = line.begin() + 1; point != line.end(); ++point)
      CGContextAddLineToPoint(context, point->x, point->y);
  }
  CGContextStrokePath(context);
}

}  // namespace

const PanelBorder& PanelBorder::named(const String& name) {
  for (const PanelBorder& border : kBorders) {
    if (name == border.name) return border;
  }
  return kBorders[0];
}

void PanelBorder::drawSeparator(CGContextRef context, CGSize size) const {
  const auto [left, top, right, bottom] = Edges({{}, size});
  if (size.height <= 2) {
    stroke(context, outerTopLeft, {{{left, top}, {right, top}}});
    stroke(context, innerTopLeft, {{{left, top + 1}, {right, top + 1}}});
  } else {
    stroke(context, outerTopLeft, {{{left, top}, {left, bottom}}});
    stroke(context, innerTopLeft, {{{left + 1, top}, {left + 1, bottom}}});
  }
}

void PanelBorder::drawBox(CGContextRef context, CGRect box, float gapLeft, float gapRight) const {
  const Edges outer(box);
  const Edges inner(CGRectInset(box, 1, 1));
  const auto strokeTopLeft = [&](float grey, const Edges& edges) {
    const bool hasGap = gapLeft != gapRight;
    stroke(context, grey,
           {{{hasGap ? gapLeft : edges.left, edges.top},
             {edges.left, edges.top},
             {edges.left, edges.bottom - 1}},
            {{edges.right, edges.top}, {hasGap ? gapRight : edges.left, edges.top}}});
  };
  const auto strokeBottomRight = [&](float grey, const Edges& edges) {
    stroke(context, grey,
           {{{edges.left, edges.bottom}, {edges.right, edges.bottom}, {edges.right, edges.top}}});
  };
  strokeTopLeft(outerTopLeft, outer);
  strokeTopLeft(innerTopLeft, inner);
  strokeBottomRight(innerBottomRight, inner);
  strokeBottomRight(outerBottomRight, outer);
}

}  // namespace Wexel
