/*
 * Draws paths, images, text and focus rings with Core Graphics, in a context borrowed from the
 * widget's drawing session. The outermost `begin` fetches the context and clips it to the view,
 * the drawing methods reach it through `getContext`, and the matching `end` hands it back. For a
 * path, the colour is set first, then the path is built in the context and painted. Icons and text
 * are drawn with the y axis turned over, inside a saved state so that later drawing is unaffected.
 */
#include "ui/mac/containers/drawing/MacOS_Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/carbon/Appearance.h"
#include "platform/carbon/QuickDraw.h"
#include "ui/core/Text.h"
#include "ui/mac/containers/drawing/MacOS_UIFont.h"
#include "ui/mac/containers/drawing/MacOS_UIImage.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/view/MacOS_DrawingSession.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {
namespace {

// How far an ellipse's control points lie above and below its middle, in heights.
constexpr float kEllipseBulge = 0.667f;

// Coordinates come from scripts. Beyond this they are far outside any window, and would lose all
// meaning as floats.
constexpr double kFarthestCoordinate = 1e7;

// NaN has to be caught first because clamp would let it through. An infinite value ends at the
// limit, 1e7 or -1e7.
float toCoordinate(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<float>(std::clamp(value, -kFarthestCoordinate, kFarthestCoordinate));
}

CGRect makeRect(double x, double y, double width, double height) {
  return CGRectMake(toCoordinate(x), toCoordinate(y), toCoordinate(width), toCoordinate(height));
}

CGRect makeRect(const Rect& rect) {
  return makeRect(rect.left, rect.top, rect.width(), rect.height());
}

int32_t rounded(double value) { return saturate(value + 0.5); }

// Two curves, the upper and the lower half.
void addEllipse(CGContextRef context, CGRect bounds) {
  const float left = bounds.origin.x;
  const float right = left + bounds.size.width;
  const float middle = bounds.origin.y + bounds.size.height / 2;
  // A cubic curve whose two control points lie equally far out reaches three quarters of that
  // distance. For a height of 100 they lie 66.7 from the middle and the curve peaks at about 50,
  // the edge of the box.
  const float bulge = kEllipseBulge * bounds.size.height;
  CGContextMoveToPoint(context, left, middle);
  CGContextAddCurveToPoint(context, left, middle - bulge, right, middle - bulge, right, middle);
  CGContextAddCurveToPoint(context, right, middle + bulge, left, middle + bulge, left, middle);
  CGContextClosePath(context);
}

// Makes y grow upwards from `bottom`.
void flip(CGContextRef context, float bottom) {
  // The order matters: translating before scaling sends y to bottom - y, so with a bottom of 100 a
  // y of 30 lands at 70. The other order would send it to -130.
  CGContextTranslateCTM(context, 0, bottom);
  CGContextScaleCTM(context, 1, -1);
}

}  // namespace

MacOS_DrawingSession* MacOS_Graphics::getSession() const {
  return widget_ ? widget_->getDrawingSession() : nullptr;
}

CGContextRef MacOS_Graphics::getContext() const {
  if (!context_) throw RuntimeError(kInternalError);
  return context_;
}

void MacOS_Graphics::begin() {
  // An inner `begin` just counts. It goes on with the outer context, including the clip and
  // transform in force at that moment.
  if (nesting_ > 0) {
    ++nesting_;
    return;
  }
  MacOS_DrawingSession* session = getSession();
  if (!session) throw RuntimeError(kInternalError);
  const HIRect bounds = MacOS_getViewBounds(session->getControl());

  // The count is raised after the session has handed out its context. If that throws, the object
  // still counts as outside any drawing, and a stray `end` does nothing.
  context_ = session->beginCGContext();
  nesting_ = 1;
  QDRect port;
  GetPortBounds(session->getPort(), &port);
  portHeight_ = static_cast<float>(port.bottom - port.top);
  // Moves the origin of a port's context to the view's corner. The clip below relies on this, as
  // it starts at (0, 0) and takes just the size from the bounds.
  if (session->isPortContext()) CGContextTranslateCTM(context_, bounds.origin.x, bounds.origin.y);
  CGContextClipToRect(context_, {{}, bounds.size});
}

void MacOS_Graphics::end() {
  // A surplus `end` returns before the count can go below zero. After two calls of `begin`, the
  // first `end` takes the count from 2 to 1 and returns, and the second reaches 0 and closes the
  // context.
  if (nesting_ == 0 || --nesting_ > 0) return;
  context_ = nullptr;
  // The session may have gone since `begin`; then forgetting the context is all that is left to
  // do.
  if (MacOS_DrawingSession* session = getSession()) session->endCGContext();
}

void MacOS_Graphics::saveState() { CGContextSaveGState(getContext()); }

void MacOS_Graphics::restoreState() {
  // Unlike `saveState`, this does nothing without a context, so a restore that comes after the
  // last `end` does not throw.
  if (context_) CGContextRestoreGState(context_);
}

void MacOS_Graphics::addPath(const PathSegments& segments) {
  const CGContextRef context = getContext();
  // Discards any path still in the context, such as one cut short by the throw below.
  CGContextBeginPath(context);
  for (const PathSegment& segment : segments) {
    using enum PathSegment::Operation;
    // Converts all four numbers whatever the operation; moves and lines use just the corner, and a
    // close uses none.
    const CGRect rect = makeRect(segment.x, segment.y, segment.width, segment.height);
    switch (segment.operation) {
      case kMoveTo: CGContextMoveToPoint(context, rect.origin.x, rect.origin.y); break;
      case kLineTo: CGContextAddLineToPoint(context, rect.origin.x, rect.origin.y); break;
      case kRect: CGContextAddRect(context, rect); break;
      case kEllipse: addEllipse(context, rect); break;
      case kClose: CGContextClosePath(context); break;
      default: throw RuntimeError(kNotSupported);
    }
  }
}

void MacOS_Graphics::setFill(const BrushSpec& brush) {
  // A theme brush takes precedence, and the colour is then ignored.
  if (brush.themeId != kMacOS_NoTheme) {
    return checkOSStatus(HIThemeSetFill(static_cast<ThemeBrush>(brush.themeId), getContext()));
  }
  const auto [red, green, blue, alpha] = brush.color;
  CGContextSetRGBFillColor(getContext(), red, green, blue, alpha);
}

// Sets the colour, width, cap and join together, so nothing left by an earlier stroke or a
// restored state shows through. Butt caps end a line exactly at its end points.
void MacOS_Graphics::setStroke(const PenSpec& pen) {
  const CGContextRef context = getContext();
  const auto [red, green, blue, alpha] = pen.color;
  CGContextSetRGBStrokeColor(context, red, green, blue, alpha);
  CGContextSetLineWidth(context, toCoordinate(pen.lineWidth));
  CGContextSetLineCap(context, kCGLineCapButt);
  CGContextSetLineJoin(context, kCGLineJoinMiter);
}

void MacOS_Graphics::strokePath(const PathSegments& segments, const PenSpec& pen) {
  setStroke(pen);
  addPath(segments);
  // Stroking uses up the context's path, as filling does, so painting the same shape both ways
  // means building it twice.
  CGContextStrokePath(getContext());
}

void MacOS_Graphics::fillPath(const PathSegments& segments, const BrushSpec& brush) {
  setFill(brush);
  addPath(segments);
  CGContextFillPath(getContext());
}

void MacOS_Graphics::fillRect(const Rect& rect, const BrushSpec& brush) {
  fillPath({{PathSegment::Operation::kRect, rect.left, rect.top, rect.width(), rect.height()}},
           brush);
}

void MacOS_Graphics::clearRect(const Rect& rect) {
  CGContextClearRect(getContext(), makeRect(rect));
}

void MacOS_Graphics::clipRect(const Rect& rect) {
  CGContextClipToRect(getContext(), makeRect(rect));
}

void MacOS_Graphics::drawImage(UIImage& image, ImageState state, double x, double y, double width,
                               double height) {
  MacOS_UIImage& pictures = MacOS_UIImage::from(image);
  // The corner is rounded to whole units but the size is not, so the picture may be scaled to a
  // fractional width or height.
  const CGRect target = makeRect(rounded(x), rounded(y), width, height);
  // An icon may need a transform when drawn. A CGImage for a disabled or pressed look already has
  // it worked into its pixels, so the branch below passes none.
  const auto [icon, transform] = pictures.getIconRefWithTransform(state);
  if (!icon) {
    return checkOSStatus(HIViewDrawCGImage(getContext(), &target, pictures.getCGImage(state)));
  }

  // Icons want y to grow upwards. Flipping about the target's middle keeps it in its place.
  const SavedState saved(*this);
  // For a target at y 10 with a height of 20, the bottom is 40: 10 goes to 30 and 30 goes to 10,
  // so the same strip is covered.
  flip(context_, 2 * target.origin.y + target.size.height);
  checkOSStatus(PlotIconRefInContext(context_, &target, transform, icon));
}

void MacOS_Graphics::drawTextBox(const String& text, const PenSpec& pen, double x, double y,
                                 const UIFont& font) {
  // Returns before the context is needed, so drawing an empty text is no error even outside
  // `begin` and `end`.
  if (text.empty()) return;
  const SavedState saved(*this);
  // The turn is about the height of the whole port, as measured by `begin`, not about the text's
  // own middle as for an icon.
  flip(context_, portHeight_);

  // Text is never wrapped or clipped to its box, so only the corner matters.
  const QDRect box = MacOS_toQDRect({x + 0.5, y + 0.5, x + 0.5, y + 0.5});
  const OwnedTextStyle style = MacOS_UIFont::from(font).createColoredStyle(pen.color);
  checkOSStatus(TXNDrawUnicodeTextBox(text.chars(), text.length(), &box, style.get(), context_));
}

void MacOS_Graphics::drawString(const String& text, const PenSpec& pen, double x, double y,
                                const UIFont& font) {
  // Takes out the mnemonic markers, which `drawTextBox` would draw as ordinary characters.
  drawTextBox(stripMnemonics(text), pen, x, y, font);
}

void MacOS_Graphics::drawFocusRing(const Rect& rect) {
  // The detour through a QuickDraw rectangle, whose edges are integers, puts the ring on whole
  // units.
  const HIRect whole = MacOS_qdRectToCGRect(MacOS_toQDRect(rect));
  checkOSStatus(HIThemeDrawFocusRect(&whole, true, getContext()));
}

// Passes the event being handled on to the next handler, which does the drawing. It needs a
// session that was opened for an event, but not this object's own context, so `begin` need not
// have been called.
void MacOS_Graphics::drawDefaultContent() {
  const MacOS_DrawingSession* session = getSession();
  if (!session || !session->getEvent()) throwOSError(eventNotHandledErr);
  checkOSStatus(CallNextEventHandler(session->getCallRef(), session->getEvent()));
}

}  // namespace Wexel
