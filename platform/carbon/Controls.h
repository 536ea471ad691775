// What all controls have in common. Every view is a control.
#pragma once

#include <cstddef>

#include "platform/carbon/Types.h"
#include "platform/corefoundation/CFString.h"

enum : ControlPartCode {
  kControlStructureMetaPart = -1,
  kControlNoPart = 0,
  kControlEntireControl = 0,
  kControlEditTextPart = 5,
  kControlButtonPart = 10,
  kControlCheckBoxPart = 11,
  kControlUpButtonPart = 20,
  kControlDownButtonPart = 21,
  kControlPageUpPart = 22,
  kControlPageDownPart = 23,
  kControlIndicatorPart = 129,
};

enum : ControlPartCode {
  kControlFocusNextPart = -1,
  kControlFocusNoPart = 0,
};

// Which fields of a ControlFontStyleRec count.
enum : int16_t {
  kControlUseFontMask = 0x01,
  kControlUseFaceMask = 0x02,
  kControlUseSizeMask = 0x04,
  kControlUseForeColorMask = 0x08,
  kControlUseBackColorMask = 0x10,
  kControlUseModeMask = 0x20,
  kControlUseJustMask = 0x40,
};

enum : int16_t {
  teFlushRight = -1,
  teFlushDefault = 0,
  teCenter = 1,
};

struct ControlFontStyleRec {
  int16_t flags = 0;
  int16_t font = 0;
  int16_t size = 0;
  int16_t style = 0;
  int16_t mode = 0;
  int16_t just = teFlushDefault;
  RGBColor foreColor;
  RGBColor backColor;
};

// Called again and again while a control tracks the mouse.
using ControlActionUPP = void (*)(ControlRef control, ControlPartCode part);
void InvokeControlActionUPP(ControlRef control, ControlPartCode part, ControlActionUPP action);

// Asked, while a control draws, to set the current port's colour for its text.
using ControlColorUPP = OSStatus (*)(ControlRef control, int16_t message, int16_t depth,
                                     bool isColor);
constexpr int16_t kControlMsgApplyTextColor = 30;

// A plain view. With a window it is put into that window's content, as by every Create...Control.
constexpr uint32_t kControlSupportsEmbedding = 1 << 1;
constexpr uint32_t kControlHasSpecialBackground = 1 << 7;
OSStatus CreateUserPaneControl(WindowRef window, const QDRect* bounds, uint32_t features,
                               ControlRef* control);

// Disposes the control and its subviews. Allowed from inside their own handlers.
void DisposeControl(ControlRef control);

// The value is kept inside the range. Only SetControl32BitValue sends
// kEventControlValueFieldChanged, and only when the value really changes.
int32_t GetControl32BitValue(ControlRef control);
int32_t GetControl32BitMinimum(ControlRef control);
int32_t GetControl32BitMaximum(ControlRef control);
void SetControl32BitValue(ControlRef control, int32_t value);
void SetControl32BitMinimum(ControlRef control, int32_t minimum);
void SetControl32BitMaximum(ControlRef control, int32_t maximum);

OSStatus CopyControlTitleAsCFString(ControlRef control, CFStringRef* title);
OSStatus SetControlTitleWithCFString(ControlRef control, CFStringRef title);
OSStatus SetControlFontStyle(ControlRef control, const ControlFontStyleRec* style);
OSStatus SetControlColorProc(ControlRef control, ControlColorUPP proc);
ControlActionUPP GetControlAction(ControlRef control);
void SetControlAction(ControlRef control, ControlActionUPP action);

// Settings that only some kinds of control have; errDataNotSupported from the others.
OSStatus SetControlData(ControlRef control, ControlPartCode part, OSType tag, size_t size,
                        const void* data);
OSStatus GetControlData(ControlRef control, ControlPartCode part, OSType tag, size_t bufferSize,
                        void* buffer, size_t* actualSize);

// The frame that suits the control's content, at its present place. `baseline` may be null.
OSStatus GetBestControlRect(ControlRef control, QDRect* rect, int16_t* baseline);

// The area of a part, in the control's bounds; handlers of kEventControlGetPartRegion may say.
OSStatus GetControlRegion(ControlRef control, ControlPartCode part, RgnHandle region);

void MoveControl(ControlRef control, int16_t left, int16_t top);
void SizeControl(ControlRef control, int16_t width, int16_t height);

// Both only mark for display: windows are drawn as a whole.
void Draw1Control(ControlRef control);
void UpdateControls(WindowRef window);

// The window's content view.
OSStatus GetRootControl(WindowRef window, ControlRef* control);

// The deepest visible view at a point in window coordinates, or null.
ControlRef FindControlUnderMouse(HIPoint point, WindowRef window);

// Each window has a keyboard focus of its own, active or not. The loser of the focus gets its
// kEventControlSetFocusPart before the winner.
OSStatus GetKeyboardFocus(WindowRef window, ControlRef* control);
OSStatus SetKeyboardFocus(WindowRef window, ControlRef control, ControlPartCode part);
OSStatus ClearKeyboardFocus(WindowRef window);
