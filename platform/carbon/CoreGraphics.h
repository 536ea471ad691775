#pragma once

// Drawing contexts, colours and bitmaps. One point is one pixel, and drawing is antialiased.

#include <cstddef>

#include "platform/carbon/Types.h"
#include "platform/corefoundation/CFBase.h"

// --- Geometry ------------------------------------------------------------------------------------

constexpr CGRect CGRectMake(float x, float y, float width, float height) {
  return {{x, y}, {width, height}};
}

constexpr CGRect CGRectInset(CGRect rect, float dx, float dy) {
  return CGRectMake(rect.origin.x + dx, rect.origin.y + dy, rect.size.width - 2 * dx,
                    rect.size.height - 2 * dy);
}

constexpr bool CGRectIsEmpty(CGRect rect) { return !(rect.size.width > 0 && rect.size.height > 0); }

// Empty when the two do not overlap.
CGRect CGRectIntersection(CGRect first, CGRect second);

// --- Graphics state ------------------------------------------------------------------------------

enum CGLineCap { kCGLineCapButt, kCGLineCapRound, kCGLineCapSquare };
enum CGLineJoin { kCGLineJoinMiter, kCGLineJoinRound, kCGLineJoinBevel };

// The state is the transform, the clip, the colours and the line style, but not the path. A restore
// without a save does nothing.
void CGContextSaveGState(CGContextRef context);
void CGContextRestoreGState(CGContextRef context);

void CGContextTranslateCTM(CGContextRef context, float dx, float dy);
void CGContextScaleCTM(CGContextRef context, float sx, float sy);

// Components run from 0 to 1 and are clamped.
void CGContextSetRGBFillColor(CGContextRef context, float red, float green, float blue,
                              float alpha);
void CGContextSetRGBStrokeColor(CGContextRef context, float red, float green, float blue,
                                float alpha);
void CGContextSetLineWidth(CGContextRef context, float width);
void CGContextSetLineCap(CGContextRef context, CGLineCap cap);
void CGContextSetLineJoin(CGContextRef context, CGLineJoin join);

// --- The current path ----------------------------------------------------------------------------

void CGContextBeginPath(CGContextRef context);
void CGContextMoveToPoint(CGContextRef context, float x, float y);
// A line or curve without a point to start from is ignored.
void CGContextAddLineToPoint(CGContextRef context, float x, float y);
void CGContextAddCurveToPoint(CGContextRef context, float control1X, float control1Y,
                              float control2X, float control2Y, float x, float y);
void CGContextAddRect(CGContextRef context, CGRect rect);
void CGContextClosePath(CGContextRef context);

// Each of these uses the path up. The inside is found by the non-zero winding rule, except by
// CGContextEOClip, which uses the even-odd rule.
void CGContextFillPath(CGContextRef context);
void CGContextStrokePath(CGContextRef context);
void CGContextClip(CGContextRef context);
void CGContextEOClip(CGContextRef context);

// --- Rectangles ----------------------------------------------------------------------------------

void CGContextFillRect(CGContextRef context, CGRect rect);
// Makes the pixels transparent, so that the window's background shows.
void CGContextClearRect(CGContextRef context, CGRect rect);
void CGContextClipToRect(CGContextRef context, CGRect rect);
CGRect CGContextGetClipBoundingBox(CGContextRef context);

// --- Colours -------------------------------------------------------------------------------------

// All colours are device RGB.
struct CGColor final : CFType {
  CGColor(float r, float g, float b, float a) : red(r), green(g), blue(b), alpha(a) {}
  const float red, green, blue, alpha;
};
using CGColorRef = const CGColor*;

CGColorRef CGColorCreateGenericRGB(float red, float green, float blue, float alpha);

// --- Bitmaps -------------------------------------------------------------------------------------

struct CGDataProvider : CFType {};
using CGDataProviderRef = CGDataProvider*;
using CGDataProviderReleaseDataCallback = void (*)(void* info, const void* data, size_t size);

// The bytes are lent until the provider goes, which then calls `release` unless it is null.
CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, size_t size,
                                               CGDataProviderReleaseDataCallback release);

struct CGImage : CFType {};
using CGImageRef = CGImage*;

// Both decode at once and keep nothing of the provider. They answer null for damaged data.
CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef source);
CGImageRef CGImageCreateWithJPEGDataProvider(CGDataProviderRef source);

size_t CGImageGetWidth(CGImageRef image);
size_t CGImageGetHeight(CGImageRef image);

// The looks that can be derived from a bitmap or an icon.
enum HITransform {
  kHITransformNone = 0,
  kHITransformDisabled = 1,       // faded
  kHITransformSelected = 0x4000,  // darkened
};

OSStatus HICreateTransformedCGImage(CGImageRef image, HITransform transform, CGImageRef* result);

// Draws the image scaled to `bounds`, upright in a context whose y grows downwards.
OSStatus HIViewDrawCGImage(CGContextRef context, const HIRect* bounds, CGImageRef image);
