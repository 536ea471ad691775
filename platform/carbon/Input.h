// The mouse and the keyboard. Their state is that of the last input event taken off the queue.
#pragma once

#include <array>

#include "platform/carbon/EventCodes.h"
#include "platform/carbon/Types.h"

// Virtual key codes that have a meaning beyond the character they type.
enum : uint32_t {
  kVK_ANSI_A = 0,
  kVK_ANSI_X = 7,
  kVK_ANSI_C = 8,
  kVK_ANSI_V = 9,
  kVK_Return = 36,
  kVK_Tab = 48,
  kVK_Space = 49,
  kVK_Delete = 51,
  kVK_Escape = 53,
  kVK_Command = 55,
  kVK_Shift = 56,
  kVK_CapsLock = 57,
  kVK_Option = 58,
  kVK_Control = 59,
  kVK_Function = 63,
  kVK_ANSI_KeypadClear = 71,
  kVK_ANSI_KeypadEnter = 76,
  kVK_ANSI_Keypad0 = 82,
  kVK_ANSI_Keypad9 = 92,
  kVK_F5 = 96,
  kVK_F6 = 97,
  kVK_F7 = 98,
  kVK_F3 = 99,
  kVK_F8 = 100,
  kVK_F9 = 101,
  kVK_F11 = 103,
  kVK_F13 = 105,
  kVK_F14 = 107,
  kVK_F10 = 109,
  kVK_F12 = 111,
  kVK_F15 = 113,
  kVK_Help = 114,
  kVK_Home = 115,
  kVK_PageUp = 116,
  kVK_ForwardDelete = 117,
  kVK_F4 = 118,
  kVK_End = 119,
  kVK_F2 = 120,
  kVK_PageDown = 121,
  kVK_F1 = 122,
  kVK_LeftArrow = 123,
  kVK_RightArrow = 124,
  kVK_DownArrow = 125,
  kVK_UpArrow = 126,
  kVK_Unknown = 255,
};

// Bit (code % 8) of byte (code / 8) is set while that key is held.
using KeyMap = std::array<uint8_t, 16>;
KeyMap GetKeys();
uint32_t GetCurrentKeyModifiers();

enum : uint32_t {
  kPrimaryButtonMask = 1 << 0,
  kSecondaryButtonMask = 1 << 1,
  kTertiaryButtonMask = 1 << 2,
};
uint32_t GetCurrentEventButtonState();
QDPoint GetGlobalMouse();

enum MouseTrackingResult : uint16_t {
  kMouseTrackingMouseDown = 1,
  kMouseTrackingMouseUp = 2,
  kMouseTrackingMouseDragged = 5,
  kMouseTrackingTimedOut = 8,
};

// Waits for the pressed mouse to move or be released, and gives its place on the screen. Windows
// are drawn and tracking areas told meanwhile; other events wait. With no button down it answers
// kMouseTrackingMouseUp at once.
MouseTrackingResult TrackMouseLocation(QDPoint* location);

// The same, but gives up after `timeout` seconds.
MouseTrackingResult TrackMouseLocationWithOptions(double timeout, QDPoint* location);

enum ThemeCursor : uint32_t {
  kThemeArrowCursor = 0,
  kThemeIBeamCursor = 4,
};

// Holds for the window under the mouse.
OSStatus SetThemeCursor(ThemeCursor cursor);
