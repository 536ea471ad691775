/*
 * Turns the window calls into operations on Window objects and on the one Desktop. A reference may
 * be stale, so it is looked up before the window is used, often by way of ifValid(); a failed
 * lookup ends in paramErr, false, null or no effect. The Desktop knows which window is in front,
 * active or has the user focus, while title, bounds, buttons and colours belong to each window.
 * Positions are set as content rectangles, so bounds given for the whole structure are converted
 * first.
 */
#include "platform/carbon/Windows.h"

#include "platform/carbon/Appearance.h"
#include "platform/carbon/QuickDraw.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/windows/Desktop.h"
#include "platform/carbon/windows/Window.h"

using namespace carbon;

namespace {

// Runs `operation` unless the reference is stale.
template <class Operation>
OSStatus ifValid(WindowRef window, Operation operation) {
  // The operation runs before this returns, which lets callers capture their arguments by
  // reference. Its result is not looked at: for a valid window the status is always noErr.
  if (!IsValidWindowPtr(window)) return paramErr;
  operation();
  return noErr;
}

// Shared by the default and the cancel button, with the member pointer naming the field to set.
// The control must already be in this window; null clears the field.
OSStatus setButton(WindowRef window, View* Window::*button, ControlRef control) {
  if (control && HIViewGetWindow(control) != window) return paramErr;
  return ifValid(window, [&] { window->*button = control; });
}

}  // namespace

OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes,
                         const QDRect* content, WindowRef* window) {
  *window = Target::create<Window>(windowClass, attributes, toQt(*content));
  return noErr;
}

void DisposeWindow(WindowRef window) {
  // Disposing of a stale or null reference does nothing.
  if (IsValidWindowPtr(window)) window->dispose();
}

bool IsValidWindowPtr(const void* window) { return Target::find<Window>(window) != nullptr; }

EventTargetRef GetWindowEventTarget(WindowRef window) { return Target::find<Window>(window); }

OSStatus GetWindowAttributes(WindowRef window, WindowAttributes* attributes) {
  return ifValid(window, [&] { *attributes = window->attributes(); });
}

OSStatus SetWindowModality(WindowRef window, WindowModality modality) {
  return ifValid(window, [&] { window->modality = modality; });
}

OSStatus SetWindowActivationScope(WindowRef window, WindowActivationScope scope) {
  return ifValid(window, [&] { window->activationScope = scope; });
}

OSStatus CopyWindowTitleAsCFString(WindowRef window, CFStringRef* title) {
  return ifValid(window, [&] { *title = createCFString(window->title()); });
}

OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title) {
  return ifValid(window, [&] { window->setTitle(toQt(title)); });
}

OSStatus GetWindowBounds(WindowRef window, WindowRegionCode region, QDRect* bounds) {
  // Every region code other than the content's is answered with the whole structure.
  return ifValid(window, [&] {
    *bounds = toQDRect(region == kWindowContentRgn ? window->content() : window->structure());
  });
}

OSStatus SetWindowBounds(WindowRef window, WindowRegionCode region, const QDRect* bounds) {
  return ifValid(window, [&] {
    // Only the top edge differs between the two regions here. With a title bar of 22, structure
    // bounds from 100 to 400 give a content from 122 to 400. Bounds of the content are used as
    // they are.
    const int titleBar = region == kWindowContentRgn ? 0 : window->contentOffset().y();
    window->setContent(toQt(*bounds).adjusted(0, titleBar, 0, 0));
  });
}

void MoveWindow(WindowRef window, int16_t left, int16_t top) {
  // The position is that of the content's corner, not the title bar's, and the size stays the
  // same.
  if (IsValidWindowPtr(window)) window->setContent({QPoint(left, top), window->content().size()});
}

void SizeWindow(WindowRef window, int16_t width, int16_t height) {
  if (IsValidWindowPtr(window))
    window->setContent({window->content().topLeft(), QSize(width, height)});
}

void ShowWindow(WindowRef window) {
  if (IsValidWindowPtr(window)) window->show();
}

void HideWindow(WindowRef window) {
  if (IsValidWindowPtr(window)) window->hide();
}

bool IsWindowVisible(WindowRef window) { return IsValidWindowPtr(window) && window->isVisible(); }

WindowRef FrontWindow() { return Desktop::instance().frontWindow(); }

void SelectWindow(WindowRef window) {
  if (IsValidWindowPtr(window)) Desktop::instance().select(*window);
}

OSStatus ActivateWindow(WindowRef window, bool activate) {
  return ifValid(window, [&] {
    // Without this test, deactivating a window that is not active would pass null to the Desktop
    // and take the activation from another window.
    if (activate != IsWindowActive(window))
      Desktop::instance().activate(activate ? window : nullptr);
  });
}

bool IsWindowActive(WindowRef window) {
  // The null test matters when no window is active, since two null pointers would compare equal. A
  // plain comparison is enough, as the window is not dereferenced.
  return window && window == Desktop::instance().activeWindow();
}

WindowRef GetUserFocusWindow() { return Desktop::instance().userFocusWindow(); }

OSStatus SetUserFocusWindow(WindowRef window) {
  // kUserFocusAuto is a marker and not a window, so it must skip the lookup. The Desktop takes
  // null in its place.
  if (window != kUserFocusAuto && !IsValidWindowPtr(window)) return paramErr;
  Desktop::instance().setUserFocusWindow(window == kUserFocusAuto ? nullptr : window);
  return noErr;
}

OSStatus ZoomWindowIdeal(WindowRef window, WindowPartCode part, const QDPoint* idealSize) {
  // The ideal size is not read on this path, so it may be null when zooming in.
  if (part == inZoomIn) return ifValid(window, [&] { window->zoomIn(); });
  // An unknown part is refused before the window is looked at.
  if (part != inZoomOut) return paramErr;
  // QDPoint stores v first, so the fields are named to pass h as the width and v as the height.
  return ifValid(window, [&] { window->zoomOut({idealSize->h, idealSize->v}); });
}

bool IsWindowCollapsable(WindowRef window) {
  return IsValidWindowPtr(window) && window->has(kWindowCollapseBoxAttribute);
}

bool IsWindowCollapsed(WindowRef window) {
  return IsValidWindowPtr(window) && window->isCollapsed();
}

OSStatus CollapseWindow(WindowRef window, bool collapse) {
  return ifValid(window, [&] { window->setCollapsed(collapse); });
}

OSStatus GetWindowAlpha(WindowRef window, float* alpha) {
  return ifValid(window, [&] { *alpha = window->alpha(); });
}

OSStatus SetWindowAlpha(WindowRef window, float alpha) {
  return ifValid(window, [&] { window->setAlpha(alpha); });
}

OSStatus SetWindowContentColor(WindowRef window, const RGBColor* color) {
  return ifValid(window, [&] { window->setBackground(toQt(*color)); });
}

// The brush is resolved to a plain colour once, at the time of the call, and the window keeps only
// that colour. If the brush has no colour, the window is left unchanged and the lookup's status is
// returned.
OSStatus SetThemeWindowBackground(WindowRef window, int16_t themeBrush) {
  RGBColor color;
  const OSStatus status =
      GetThemeBrushAsColor(themeBrush, GetPortPixelDepth(nullptr), true, &color);
  return status == noErr ? SetWindowContentColor(window, &color) : status;
}

OSStatus SetThemeTextColorForWindow(WindowRef window, bool active, int16_t depth, bool isColor) {
  // The surface is reached through the window, so the reference must be checked first.
  if (!IsValidWindowPtr(window)) return paramErr;
  // SetThemeTextColor takes no window or port, so this window's surface has to be the current port
  // while it runs.
  const PortScope current(&window->surface());
  return SetThemeTextColor(active ? kThemeTextColorDialogActive : kThemeTextColorDialogInactive,
                           depth, isColor);
}

OSStatus GetWindowDefaultButton(WindowRef window, ControlRef* control) {
  return ifValid(window, [&] { *control = window->defaultButton; });
}

OSStatus SetWindowDefaultButton(WindowRef window, ControlRef control) {
  return setButton(window, &Window::defaultButton, control);
}

OSStatus GetWindowCancelButton(WindowRef window, ControlRef* control) {
  return ifValid(window, [&] { *control = window->cancelButton; });
}

OSStatus SetWindowCancelButton(WindowRef window, ControlRef control) {
  return setButton(window, &Window::cancelButton, control);
}

CGrafPtr GetWindowPort(WindowRef window) {
  // Gives the window's own surface and not a copy, so drawing settings made on the port apply to
  // the window.
  return IsValidWindowPtr(window) ? &window->surface() : nullptr;
}

WindowRef GetWindowFromPort(CGrafPtr port) {
  // The cast gives null both for a null port and for a port that is not a window's surface, so
  // either one yields no window.
  const auto* surface = dynamic_cast<Surface*>(port);
  return surface ? &surface->window() : nullptr;
}

OSStatus GetWindowPortBounds(WindowRef window, QDRect* bounds) {
  // The bounds come from the port, so they are in its coordinates, unlike those of
  // GetWindowBounds.
  return ifValid(window, [&] { GetPortBounds(&window->surface(), bounds); });
}
