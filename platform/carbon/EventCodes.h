// The classes, kinds and parameters of the events that the layer sends or understands.
#pragma once

#include "platform/carbon/Types.h"

using EventParamName = OSType;
using EventParamType = OSType;

// Kinds are numbered anew within each class: kind 1 is kEventCommandProcess, kEventControlHit,
// kEventRawKeyDown or kEventMouseDown depending on the class. A handler installed for several
// classes must therefore compare the class before the kind.
enum : OSType {
  kEventClassCommand = 'cmds',
  kEventClassControl = 'cntl',
  kEventClassHIObject = 'hiob',
  kEventClassKeyboard = 'keyb',
  kEventClassMouse = 'mous',
  kEventClassTextInput = 'text',
  kEventClassWindow = 'wind',
};

enum : uint32_t {
  // Asking for a command's state and carrying it out differ only in the kind. A handler that
  // ignores the kind would run the command when a menu is merely about to open.
  kEventCommandProcess = 1,
  kEventCommandUpdateStatus = 2,
};

enum : uint32_t {
  kEventControlHit = 1,
  kEventControlHitTest = 3,
  kEventControlDraw = 4,
  kEventControlSetFocusPart = 7,
  kEventControlClick = 13,
  kEventControlInterceptSubviewClick = 16,
  kEventControlTrackingAreaEntered = 23,
  kEventControlTrackingAreaExited = 24,
  kEventControlGetPartRegion = 101,
  kEventControlValueFieldChanged = 151,
  kEventControlBoundsChanged = 154,
  kEventControlVisibilityChanged = 157,
  kEventControlOwningWindowChanged = 159,
  // Follows kEventHIObjectInitialize when HIObjectCreate builds a view. Bits that a handler stores
  // as kEventParamControlFeatures are added to the view's features.
  kEventControlInitialize = 1000,
  kEventControlDispose = 1001,
};

enum : uint32_t {
  kEventHIObjectConstruct = 1,
  kEventHIObjectInitialize = 2,
  kEventHIObjectDestruct = 3,
};

enum : uint32_t {
  kEventRawKeyDown = 1,
  // A kind apart from kEventRawKeyDown, so a handler that should also act while a key is held must
  // list both.
  kEventRawKeyRepeat = 2,
  kEventRawKeyUp = 3,
  kEventRawKeyModifiersChanged = 4,
};

enum : uint32_t {
  kEventMouseDown = 1,
  kEventMouseUp = 2,
  // These numbers do not match MouseTrackingResult in Input.h: 5 is a move here but
  // kMouseTrackingMouseDragged there.
  kEventMouseMoved = 5,
  kEventMouseDragged = 6,
  kEventMouseEntered = 8,
  kEventMouseExited = 9,
  kEventMouseWheelMoved = 10,
};

enum : uint32_t {
  kEventTextInputUpdateActiveInputArea = 1,
  kEventTextInputUnicodeForKeyEvent = 2,
};

enum : uint32_t {
  kEventWindowBoundsChanging = 26,
  kEventWindowBoundsChanged = 27,
  kEventWindowCollapsed = 67,
  kEventWindowExpanded = 70,
  kEventWindowClose = 72,
  kEventWindowZoomed = 76,
  kEventWindowHandleActivate = 91,
  kEventWindowHandleDeactivate = 92,
  kEventWindowDispose = 1005,
};

// Names and types are both plain OSType, so the compiler does not notice when they are swapped.
// Some pairs share a code, such as 'cntx' and 'wind', but others do not: kEventParamEventRef is
// 'evnt' and typeEventRef is 'evrf'.
enum : EventParamName {
  kEventParamAttributes = 'attr',
  kEventParamBounds = 'boun',
  kEventParamCGContextRef = 'cntx',
  kEventParamClickCount = 'ccnt',
  kEventParamControlAction = 'caup',
  kEventParamControlCurrentOwningWindow = 'ccow',
  kEventParamControlFeatures = 'cftr',
  kEventParamControlOriginalOwningWindow = 'coow',
  kEventParamControlPart = 'cprt',
  kEventParamControlRegion = 'crgn',
  kEventParamCurrentBounds = 'crct',
  // A window event that is posted to the queue needs its window here, because the dispatcher finds
  // the target by it.
  kEventParamDirectObject = '----',
  kEventParamEventRef = 'evnt',
  kEventParamGrafPort = 'graf',
  // Used in both directions during construction: the view goes in as typeHIObjectRef, and the
  // handler's own data comes back as typeVoidPtr. As the types differ, neither overwrites the
  // other.
  kEventParamHIObjectInstance = 'hioi',
  kEventParamHIViewTrackingArea = 'ctra',
  kEventParamKeyCode = 'kcod',
  kEventParamKeyMacCharCodes = 'kchr',
  kEventParamKeyModifiers = 'kmod',
  kEventParamKeyUnicodes = 'kuni',
  kEventParamMouseButton = 'mbtn',
  kEventParamMouseChord = 'chor',
  kEventParamMouseLocation = 'mloc',
  kEventParamMouseWheelAxis = 'mwax',
  kEventParamMouseWheelDelta = 'mwdl',
  kEventParamTextInputSendFixLen = 'tsfx',
  kEventParamTextInputSendKeyboardEvent = 'tske',
  kEventParamTextInputSendText = 'tstx',
  kEventParamWindowMouseLocation = 'wmou',
  kEventParamWindowPartCode = 'wpar',
  kEventParamWindowRef = 'wind',
};

// Each type is followed by the C++ type of its values.
enum : EventParamType {
  typeBoolean = 'bool',                // bool
  typeCFStringRef = 'cfst',            // CFStringRef
  typeCGContextRef = 'cntx',           // CGContextRef
  typeChar = 'TEXT',                   // char
  typeControlActionUPP = 'caup',       // ControlActionUPP
  typeControlPartCode = 'cprt',        // ControlPartCode
  typeControlRef = 'ctrl',             // ControlRef
  // A handler that keeps the event beyond its own call must take a reference with RetainEvent.
  typeEventRef = 'evrf',               // EventRef, not retained
  typeGrafPtr = 'graf',                // CGrafPtr
  typeHICommand = 'hcmd',              // HICommand
  typeHIObjectRef = 'hiob',            // HIViewRef
  typeHIPoint = 'hipt',                // HIPoint; can be read as typeQDPoint
  typeHIRect = 'hirc',                 // HIRect; can be read as typeQDRectangle
  typeHISize = 'hisz',                 // HISize
  typeHIViewTrackingAreaRef = 'ctra',  // HIViewTrackingAreaRef
  typeLongInteger = 'long',            // int32_t
  typeMouseButton = 'mbtn',            // EventMouseButton
  typeMouseWheelAxis = 'mwax',         // EventMouseWheelAxis
  typeQDPoint = 'QDpt',                // QDPoint; can be read as typeHIPoint
  typeQDRectangle = 'qdrt',            // QDRect; can be read as typeHIRect
  typeQDRgnHandle = 'rgnh',            // RgnHandle
  typeUInt32 = 'magn',                 // uint32_t
  // Varies in length, and parameter sizes are in bytes: three units report a size of 6. Ask for
  // the size first, then read into a buffer that is large enough.
  typeUnicodeText = 'utxt',            // char16_t[]
  typeVoidPtr = 'void',                // void*
  typeWindowPartCode = 'wpar',         // WindowPartCode
  typeWindowRef = 'wind',              // WindowRef
};

using EventMouseButton = uint16_t;
// These are numbers, not the bits of the button masks in Input.h. Button n has bit n - 1 there, so
// the tertiary button, 3, has mask 4.
enum : EventMouseButton {
  kEventMouseButtonPrimary = 1,
  kEventMouseButtonSecondary = 2,
  kEventMouseButtonTertiary = 3,
};

using EventMouseWheelAxis = uint16_t;
enum : EventMouseWheelAxis {
  // Zero is a real axis, so a zeroed variable looks like X when the parameter is absent. Check the
  // status of the read.
  kEventMouseWheelAxisX = 0,
  kEventMouseWheelAxisY = 1,
};

using WindowPartCode = int16_t;
enum : WindowPartCode {
  inContent = 3,
  inZoomIn = 7,
  inZoomOut = 8,
  inStructure = 15,
};

// kEventParamAttributes of a bounds event, for windows and views alike.
enum : uint32_t {
  // Bits that can occur together: a change of both size and origin is 4 + 8 = 12, so test each
  // with & rather than ==.
  kWindowBoundsChangeSizeChanged = 1 << 2,
  kWindowBoundsChangeOriginChanged = 1 << 3,
};

// kEventParamKeyModifiers. The Ctrl key is cmdKey, Alt is optionKey and Super is controlKey.
enum : uint32_t {
  cmdKey = 1 << 8,
  shiftKey = 1 << 9,
  // A lock shares the word with the held keys, so mask it out before comparing: cmdKey with
  // alphaLock is 0x500, not 0x100.
  alphaLock = 1 << 10,
  optionKey = 1 << 11,
  controlKey = 1 << 12,
  rightShiftKey = 1 << 13,
  rightOptionKey = 1 << 14,
  rightControlKey = 1 << 15,
  // Does not fit in 16 bits; modifiers need a uint32_t to keep it.
  kEventKeyModifierNumLockMask = 1 << 16,
};
