// The vocabulary of the windowing layer: statuses, geometry and references.
//
// Every call of the layer belongs to one thread, the one that first used it. A reference to a view
// or window may outlive its object: calls then answer paramErr, false or null.
#pragma once

#include <cstdint>

using OSStatus = int32_t;
using OSType = uint32_t;
using OptionBits = uint32_t;

constexpr OSStatus noErr = 0;
constexpr OSStatus paramErr = -50;
constexpr OSStatus errWindowWrongStateErr = -5615;
constexpr OSStatus eventParameterNotFoundErr = -9870;
constexpr OSStatus eventNotHandledErr = -9874;
constexpr OSStatus eventLoopTimedOutErr = -9875;
constexpr OSStatus hiObjectClassExistsErr = -22080;
constexpr OSStatus errDataNotSupported = -30581;
constexpr OSStatus errUnknownControl = -30584;
constexpr OSStatus errCouldntSetFocus = -30585;
constexpr OSStatus errDataSizeMismatch = -30591;
constexpr OSStatus errCantEmbedIntoSelf = -30594;
constexpr OSStatus errCantEmbedRoot = -30595;

// One point is one pixel; y grows downwards.
struct CGPoint {
  float x = 0;
  float y = 0;
  friend bool operator==(const CGPoint&, const CGPoint&) = default;
};

struct CGSize {
  float width = 0;
  float height = 0;
  friend bool operator==(const CGSize&, const CGSize&) = default;
};

struct CGRect {
  CGPoint origin;
  CGSize size;
  friend bool operator==(const CGRect&, const CGRect&) = default;
};

using HIPoint = CGPoint;
using HISize = CGSize;
using HIRect = CGRect;

// The older, whole-number forms.
struct QDPoint {
  int16_t v = 0;
  int16_t h = 0;
  friend bool operator==(const QDPoint&, const QDPoint&) = default;
};

struct QDRect {
  int16_t top = 0;
  int16_t left = 0;
  int16_t bottom = 0;
  int16_t right = 0;
  friend bool operator==(const QDRect&, const QDRect&) = default;
};

struct RGBColor {
  uint16_t red = 0;
  uint16_t green = 0;
  uint16_t blue = 0;
  friend bool operator==(const RGBColor&, const RGBColor&) = default;
};

namespace carbon {
class Event;
class Target;
class View;
class Window;
struct Region;
}  // namespace carbon

using EventRef = carbon::Event*;
using EventTargetRef = carbon::Target*;
using HIViewRef = carbon::View*;
using ControlRef = HIViewRef;
using WindowRef = carbon::Window*;
using RgnHandle = carbon::Region*;
using CGContextRef = struct CGContext*;
using CGrafPtr = struct OpaqueGrafPtr*;

using ControlPartCode = int16_t;
