#pragma once

// The desktop's standard icons.

#include "platform/carbon/CoreGraphics.h"

struct OpaqueIconRef final : CFType {
  explicit OpaqueIconRef(OSType iconType) : type(iconType) {}
  const OSType type;
};
using IconRef = OpaqueIconRef*;

constexpr int16_t kOnSystemDisk = -32768;
constexpr OSType kSystemIconsCreator = 'macs';

constexpr OSType kAlertStopIcon = 'stop';
constexpr OSType kAlertCautionIcon = 'caut';
constexpr OSType kAlertNoteIcon = 'note';
constexpr OSType kGenericFolderIcon = 'fldr';
constexpr OSType kOpenFolderIcon = 'ofld';

constexpr OSStatus noSuchIconErr = -2581;

// Despite its name, hands a reference to the caller.
OSStatus GetIconRef(int16_t volume, OSType creator, OSType type, IconRef* icon);

// Centres the icon in `rect` at the largest size that fits, upright in a context whose y grows
// upwards.
OSStatus PlotIconRefInContext(CGContextRef context, const CGRect* rect, HITransform transform,
                              IconRef icon);

enum ControlContentType : int16_t {
  kControlNoContent = 0,
  kControlContentIconRef = 132,
  kControlContentCGImageRef = 134,
};

// A picture as controls take it: an icon, a bitmap or nothing.
struct ControlButtonContentInfo {
  ControlContentType contentType = kControlNoContent;
  CFRef<IconRef> iconRef;
  CFRef<CGImageRef> imageRef;
};
