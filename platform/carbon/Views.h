// The tree of views inside a window.
//
// In a composited window a frame is relative to the superview and bounds start at 0, 0. In any
// other window frame and bounds are the same rectangle, relative to the window's content.
// Wherever a view names a coordinate space, null stands for the window, title bar included.
#pragma once

#include "platform/carbon/Types.h"

namespace carbon {
struct TrackingArea;
}

using HIViewTrackingAreaRef = carbon::TrackingArea*;
using HIViewTrackingAreaID = uint64_t;

struct HIViewID {
  OSType signature = 0;
  int32_t id = 0;
  friend bool operator==(const HIViewID&, const HIViewID&) = default;
};
constexpr HIViewID kHIViewWindowContentID{'wind', 1};

using HIViewFeatures = uint64_t;
constexpr HIViewFeatures kHIViewFeatureAllowsSubviews = 1 << 1;

// Whether the pointer is a living view, as opposed to a window or something disposed.
bool HIViewIsValid(const void* view);

// A view starts outside any window, unless its maker was given one, and is disposed with its
// superview.
OSStatus HIViewAddSubview(HIViewRef parent, HIViewRef child);
HIViewRef HIViewGetSuperview(HIViewRef view);
WindowRef HIViewGetWindow(HIViewRef view);
HIViewRef HIViewGetRoot(WindowRef window);
OSStatus HIViewFindByID(HIViewRef start, HIViewID id, HIViewRef* found);
OSStatus HIViewChangeFeatures(HIViewRef view, HIViewFeatures set, HIViewFeatures clear);

OSStatus HIViewGetFrame(HIViewRef view, HIRect* frame);
OSStatus HIViewSetFrame(HIViewRef view, const HIRect* frame);
OSStatus HIViewGetBounds(HIViewRef view, HIRect* bounds);
OSStatus HIViewMoveBy(HIViewRef view, float dx, float dy);

// Fails for a view that has no constraints. Either size may be null.
OSStatus HIViewGetSizeConstraints(HIViewRef view, HISize* minimum, HISize* maximum);

OSStatus HIViewConvertPoint(HIPoint* point, HIViewRef from, HIViewRef to);

enum HICoordinateSpace {
  kHICoordSpace72DPIGlobal = 1,
  kHICoordSpaceScreenPixel = 2,
  kHICoordSpaceWindow = 3,
  kHICoordSpaceView = 4,
};

// The objects are the window or view of their space, and are not read for the global spaces.
void HIPointConvert(HIPoint* point, HICoordinateSpace from, void* fromObject, HICoordinateSpace to,
                    void* toObject);

// Visible: the view and all its superviews are, whether or not the window shows.
// Latently visible: the view's own setting.
bool HIViewIsVisible(HIViewRef view);
bool HIViewIsLatentlyVisible(HIViewRef view);
OSStatus HIViewSetVisible(HIViewRef view, bool visible);

// Answers whether the view and all its superviews are enabled. `latent`, unless null, tells whether
// it is disabled through a superview only.
bool HIViewIsEnabled(HIViewRef view, bool* latent);
OSStatus HIViewSetEnabled(HIViewRef view, bool enabled);

// Views keep their look in a window that is not in front, as is usual on this desktop: every view
// inside a window is active.
bool HIViewIsActive(HIViewRef view);

// kControlFocusNoPart unless the view has its window's keyboard focus.
OSStatus HIViewGetFocusPart(HIViewRef view, ControlPartCode* part);

bool HIViewGetNeedsDisplay(HIViewRef view);
OSStatus HIViewSetNeedsDisplay(HIViewRef view, bool needsDisplay);
OSStatus HIViewSetDrawingEnabled(HIViewRef view, bool enabled);

// Draws what needs display in the view's window before returning, unless it is being drawn.
OSStatus HIViewRender(HIViewRef view);

// The deepest visible and enabled view under the mouse, or an enclosing view that answers noErr to
// kEventControlInterceptSubviewClick.
OSStatus HIViewGetViewForMouseEvent(HIViewRef start, EventRef event, HIViewRef* found);

// A tracking area tells its view when the mouse enters and leaves it. Its shape is a rectangle in
// the view's bounds; null follows the bounds themselves. It goes away with its view.
OSStatus HIViewNewTrackingArea(HIViewRef view, const HIRect* shape, HIViewTrackingAreaID id,
                               HIViewTrackingAreaRef* area);
OSStatus HIViewChangeTrackingArea(HIViewTrackingAreaRef area, const HIRect* shape);
OSStatus HIViewGetTrackingAreaID(HIViewTrackingAreaRef area, HIViewTrackingAreaID* id);
OSStatus HIViewDisposeTrackingArea(HIViewTrackingAreaRef area);
