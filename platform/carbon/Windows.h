// Top-level windows.
//
// A window's state lives here and the screen follows it, so each call has sent its events by the
// time it returns, for hidden windows too.
#pragma once

#include "platform/carbon/EventCodes.h"
#include "platform/carbon/Types.h"
#include "platform/corefoundation/CFString.h"

enum WindowClass : uint32_t {
  kMovableModalWindowClass = 4,
  kFloatingWindowClass = 5,
  kDocumentWindowClass = 6,
  kSimpleWindowClass = 18,
};

using WindowAttributes = uint32_t;
enum : WindowAttributes {
  kWindowCloseBoxAttribute = 0x1,
  kWindowFullZoomAttribute = 0x6,
  kWindowCollapseBoxAttribute = 0x8,
  kWindowResizableAttribute = 0x10,
  kWindowNoTitleBarAttribute = 0x200,
  kWindowCompositingAttribute = 1 << 19,
  kWindowStandardHandlerAttribute = 1 << 25,
  kWindowLiveResizeAttribute = 1 << 28,
};

// The structure is the content and a title bar of 22 points above it, whatever the window manager
// draws; a window without a title bar has none.
enum WindowRegionCode : uint16_t {
  kWindowStructureRgn = 32,
  kWindowContentRgn = 33,
};

enum WindowModality : uint32_t {
  kWindowModalityNone = 0,
  kWindowModalityAppModal = 2,
};

enum WindowActivationScope : uint32_t {
  kWindowActivationScopeNone = 0,
  kWindowActivationScopeAll = 2,
};

// The window starts hidden.
OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes,
                         const QDRect* content, WindowRef* window);

// Sends kEventWindowDispose and disposes all views. Allowed from inside any handler.
void DisposeWindow(WindowRef window);

bool IsValidWindowPtr(const void* window);
OSStatus GetWindowAttributes(WindowRef window, WindowAttributes* attributes);
OSStatus SetWindowModality(WindowRef window, WindowModality modality);

// A floating window is not activated by a click unless its scope is kWindowActivationScopeAll.
OSStatus SetWindowActivationScope(WindowRef window, WindowActivationScope scope);

OSStatus CopyWindowTitleAsCFString(WindowRef window, CFStringRef* title);
OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title);

OSStatus GetWindowBounds(WindowRef window, WindowRegionCode region, QDRect* bounds);
OSStatus SetWindowBounds(WindowRef window, WindowRegionCode region, const QDRect* bounds);
void MoveWindow(WindowRef window, int16_t left, int16_t top);
void SizeWindow(WindowRef window, int16_t width, int16_t height);

void ShowWindow(WindowRef window);
void HideWindow(WindowRef window);
bool IsWindowVisible(WindowRef window);

// The visible window that was shown or selected last; null when none is visible.
WindowRef FrontWindow();

// Brings the window to the front and activates it.
void SelectWindow(WindowRef window);
OSStatus ActivateWindow(WindowRef window, bool activate);
bool IsWindowActive(WindowRef window);

// The window that keys are meant for; kUserFocusAuto leaves that to the active window.
inline const auto kUserFocusAuto = reinterpret_cast<WindowRef>(-1);
WindowRef GetUserFocusWindow();
OSStatus SetUserFocusWindow(WindowRef window);

// inZoomOut grows the window to the ideal size, as far as its screen allows; inZoomIn takes it
// back.
OSStatus ZoomWindowIdeal(WindowRef window, WindowPartCode part, const QDPoint* idealSize);
bool IsWindowCollapsable(WindowRef window);
bool IsWindowCollapsed(WindowRef window);
OSStatus CollapseWindow(WindowRef window, bool collapse);

OSStatus GetWindowAlpha(WindowRef window, float* alpha);
OSStatus SetWindowAlpha(WindowRef window, float alpha);
OSStatus SetWindowContentColor(WindowRef window, const RGBColor* color);
OSStatus SetThemeWindowBackground(WindowRef window, int16_t themeBrush);

// Makes the text colour that suits the window's background its port's colour.
OSStatus SetThemeTextColorForWindow(WindowRef window, bool active, int16_t depth, bool isColor);

// Only remembered: no key presses these buttons by itself. A disposed button reads as null.
OSStatus GetWindowDefaultButton(WindowRef window, ControlRef* control);
OSStatus SetWindowDefaultButton(WindowRef window, ControlRef control);
OSStatus GetWindowCancelButton(WindowRef window, ControlRef* control);
OSStatus SetWindowCancelButton(WindowRef window, ControlRef control);

CGrafPtr GetWindowPort(WindowRef window);
WindowRef GetWindowFromPort(CGrafPtr port);
OSStatus GetWindowPortBounds(WindowRef window, QDRect* bounds);

// Dispatches events, keeping input from other windows, until the loop is quit or the window is
// disposed. Quitting an outer loop takes effect when the inner ones have ended.
OSStatus RunAppModalLoopForWindow(WindowRef window);
OSStatus QuitAppModalLoopForWindow(WindowRef window);

// Between the two, input for other windows is dropped, provided that this one is visible.
OSStatus BeginAppModalStateForWindow(WindowRef window);
OSStatus EndAppModalStateForWindow(WindowRef window);
