#pragma once

// Buttons, labels, sliders, bars and popup buttons. Each is made with empty bounds, in the content
// of `window` unless that is null. Titles are plain text: an ampersand is shown as it is.

#include "platform/carbon/Controls.h"

// --- Buttons -------------------------------------------------------------------------------------

// A bool: whether the push button looks like its window's default button.
constexpr OSType kControlPushButtonDefaultTag = 'dflt';

OSStatus CreatePushButtonControl(WindowRef window, ControlRef* control);

// A click flips the value of a check box, and sets that of a radio button, before the hit is sent.
OSStatus CreateCheckBoxControl(WindowRef window, ControlRef* control);
OSStatus CreateRadioButtonControl(WindowRef window, ControlRef* control);

enum ControlBevelButtonBehavior {
  kControlBehaviorPushbutton = 0,
  kControlBehaviorToggles = 0x100,
};

// A button that looks pressed while its value is 1.
OSStatus CreateBevelButtonControl(WindowRef window, ControlBevelButtonBehavior behavior,
                                  ControlRef* control);

// --- Static text ---------------------------------------------------------------------------------

constexpr OSType kControlStaticTextCFStringTag = 'cfst';     // CFStringRef; the same as the title
constexpr OSType kControlStaticTextIsMultilineTag = 'stim';  // bool; whether it wraps

// `style` may be null.
OSStatus CreateStaticTextControl(WindowRef window, const ControlFontStyleRec* style,
                                 ControlRef* control);

// --- Values in a range ---------------------------------------------------------------------------

// These lie along their longer side. While a thumb is dragged, `action` is called with
// kControlIndicatorPart before each change of the value, and that part is hit on release.

// A press on the track takes the thumb there and goes on as a drag.
OSStatus CreateSliderControl(WindowRef window, int32_t minimum, int32_t maximum,
                             ControlActionUPP action, ControlRef* control);

// The arrows and the page areas only send hits: moving the value is up to the handler.
OSStatus CreateScrollBarControl(WindowRef window, int32_t minimum, int32_t maximum,
                                ControlActionUPP action, ControlRef* control);

OSStatus CreateProgressBarControl(WindowRef window, bool indeterminate, ControlRef* control);

// --- Popup button --------------------------------------------------------------------------------

// A MenuRef, which the control retains.
constexpr OSType kControlPopupButtonOwnedMenuRefTag = 'omrf';

// The part that is hit whenever the user chooses an item, even the current one.
constexpr ControlPartCode kControlLabelPart = 1;

// The value is the number of the menu's current item, or 0 for none. It is up to the caller to keep
// the maximum at the number of items.
OSStatus CreatePopupButtonControl(WindowRef window, ControlRef* control);
