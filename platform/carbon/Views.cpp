/*
 * Implements the view calls as checked wrappers around View. A reference is looked up before it is
 * used, so a stale one leads to paramErr, false or null. The tree, visibility, focus and drawing
 * state live in the views and their windows; nothing is stored here. Points are converted by
 * adding the origin of the source space and subtracting that of the target, both measured in a
 * shared space: the window for HIViewConvertPoint, the screen for HIPointConvert.
 */
#include "platform/carbon/Views.h"

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/views/View.h"
#include "platform/carbon/windows/Window.h"

using namespace carbon;

namespace {

// Searches depth first and tests a view before its children, so of several views with the same id
// the first in that order wins.
View* findByID(View& view, HIViewID id) {
  if (view.id == id) return &view;
  for (View* child : view.children()) {
    if (View* found = findByID(*child, id)) return found;
  }
  return nullptr;
}

// Where the point 0, 0 of the view's bounds lies in its window.
QPointF spaceInWindow(const View* view) {
  // A view whose corner lies at 10, 42 in the window and whose bounds start at 10, 20 gives 0, 22.
  // Without a view the offset is zero, which stands for the window itself.
  return view ? view->originInWindow() - view->bounds().topLeft() : QPointF();
}

// The object is looked up only when the space calls for it. Global spaces, and objects that are
// not found, give 0, 0, so the point then counts as a screen position.
QPointF spaceOnScreen(HICoordinateSpace space, void* object) {
  if (const Window* window = space == kHICoordSpaceWindow ? Target::find<Window>(object) : nullptr)
    return window->structure().topLeft();
  // Local points are measured from the view's corner, so the zero point of its bounds lies at
  // minus their top left.
  if (const View* view = space == kHICoordSpaceView ? Target::find<View>(object) : nullptr)
    return view->globalFromLocal(-view->bounds().topLeft());
  return {};
}

}  // namespace

bool HIViewIsValid(const void* view) { return Target::find<View>(view) != nullptr; }

EventTargetRef GetControlEventTarget(ControlRef control) { return Target::find<View>(control); }

OSStatus HIViewAddSubview(HIViewRef parent, HIViewRef child) {
  // The checks below dereference both views, so this has to come first.
  if (!HIViewIsValid(parent) || !HIViewIsValid(child)) return paramErr;
  // Putting a view under its own descendant would turn the tree into a loop.
  if (child->contains(*parent)) return errCantEmbedIntoSelf;
  // A window's built-in views must stay where they are.
  if (child->window() && child->window()->isBuiltIn(*child)) return errCantEmbedRoot;
  parent->addChild(*child);
  return noErr;
}

HIViewRef HIViewGetSuperview(HIViewRef view) {
  return HIViewIsValid(view) ? view->parent() : nullptr;
}

WindowRef HIViewGetWindow(HIViewRef view) { return HIViewIsValid(view) ? view->window() : nullptr; }

HIViewRef HIViewGetRoot(WindowRef window) {
  return Target::find<Window>(window) ? &window->rootView() : nullptr;
}

OSStatus HIViewFindByID(HIViewRef start, HIViewID id, HIViewRef* found) {
  if (!HIViewIsValid(start)) return paramErr;
  *found = findByID(*start, id);
  // When nothing matches, the result is set to null as well; with an invalid start it is left
  // untouched.
  return *found ? noErr : errUnknownControl;
}

OSStatus HIViewChangeFeatures(HIViewRef view, HIViewFeatures set, HIViewFeatures clear) {
  if (!HIViewIsValid(view)) return paramErr;
  // A bit in both masks ends up cleared, because clearing comes last.
  view->features = (view->features | set) & ~clear;
  return noErr;
}

OSStatus HIViewGetFrame(HIViewRef view, HIRect* frame) {
  if (!HIViewIsValid(view)) return paramErr;
  *frame = toCGRect(view->frame());
  return noErr;
}

OSStatus HIViewSetFrame(HIViewRef view, const HIRect* frame) {
  if (!HIViewIsValid(view)) return paramErr;
  view->setFrame(toQt(*frame));
  return noErr;
}

OSStatus HIViewGetBounds(HIViewRef view, HIRect* bounds) {
  if (!HIViewIsValid(view)) return paramErr;
  *bounds = toCGRect(view->bounds());
  return noErr;
}

OSStatus HIViewMoveBy(HIViewRef view, float dx, float dy) {
  if (!HIViewIsValid(view)) return paramErr;
  // Goes through setFrame(), so a move has the same effects as setting the frame.
  view->setFrame(view->frame().translated(dx, dy));
  return noErr;
}

OSStatus HIViewGetSizeConstraints(HIViewRef view, HISize* minimum, HISize* maximum) {
  if (!HIViewIsValid(view)) return paramErr;
  const std::optional<QSize> size = view->minimumSize();
  // Both outputs are left untouched here. When there is a minimum, the maximum is 32767 each way,
  // whatever the view.
  if (!size) return eventNotHandledErr;
  if (minimum) *minimum = toCGRect(QRectF(QPointF(), *size)).size;
  if (maximum) *maximum = {INT16_MAX, INT16_MAX};
  return noErr;
}

// With origins at 0, 22 for the source and 30, 50 for the target, the point 5, 5 becomes -25, -23.
// Each origin is relative to its own window, so the result has meaning for views that share one.
OSStatus HIViewConvertPoint(HIPoint* point, HIViewRef from, HIViewRef to) {
  if ((from && !HIViewIsValid(from)) || (to && !HIViewIsValid(to))) return paramErr;
  *point = toCGPoint(toQt(*point) + spaceInWindow(from) - spaceInWindow(to));
  return noErr;
}

void HIPointConvert(HIPoint* point, HICoordinateSpace from, void* fromObject, HICoordinateSpace to,
                    void* toObject) {
  *point = toCGPoint(toQt(*point) + spaceOnScreen(from, fromObject) - spaceOnScreen(to, toObject));
}

bool HIViewIsVisible(HIViewRef view) { return HIViewIsValid(view) && view->isVisible(); }

bool HIViewIsLatentlyVisible(HIViewRef view) {
  return HIViewIsValid(view) && view->isSelfVisible();
}

OSStatus HIViewSetVisible(HIViewRef view, bool visible) {
  if (!HIViewIsValid(view)) return paramErr;
  view->setVisible(visible);
  return noErr;
}

bool HIViewIsEnabled(HIViewRef view, bool* latent) {
  const bool enabled = HIViewIsValid(view) && view->isEnabled();
  // True only if the view's own setting is on and something above it is off. For an invalid view
  // both answers are false.
  if (latent) *latent = !enabled && HIViewIsValid(view) && view->isSelfEnabled();
  return enabled;
}

OSStatus HIViewSetEnabled(HIViewRef view, bool enabled) {
  if (!HIViewIsValid(view)) return paramErr;
  view->setEnabled(enabled);
  return noErr;
}

// An invalid view has no window here either, so it needs no check of its own.
bool HIViewIsActive(HIViewRef view) { return HIViewGetWindow(view) != nullptr; }

OSStatus HIViewGetFocusPart(HIViewRef view, ControlPartCode* part) {
  if (!HIViewIsValid(view)) return paramErr;
  *part = view->hasFocus() ? view->focusPart() : ControlPartCode{kControlFocusNoPart};
  return noErr;
}

bool HIViewGetNeedsDisplay(HIViewRef view) { return HIViewIsValid(view) && view->needsDisplay(); }

OSStatus HIViewSetNeedsDisplay(HIViewRef view, bool needsDisplay) {
  if (!HIViewIsValid(view)) return paramErr;
  // Passing false succeeds but does not cancel a pending redraw.
  if (needsDisplay) view->invalidate();
  return noErr;
}

OSStatus HIViewSetDrawingEnabled(HIViewRef view, bool enabled) {
  if (!HIViewIsValid(view)) return paramErr;
  view->setDrawingEnabled(enabled);
  return noErr;
}

OSStatus HIViewRender(HIViewRef view) {
  if (!HIViewIsValid(view)) return paramErr;
  // Displays the whole window, not just this view. A view outside any window has nothing to draw,
  // which still counts as success.
  if (view->window()) view->window()->display();
  return noErr;
}

OSStatus HIViewGetViewForMouseEvent(HIViewRef start, EventRef event, HIViewRef* found) {
  if (!HIViewIsValid(start) || !event) return paramErr;
  *found = start->viewForMouseEvent(*event);
  return noErr;
}
