// The platform's keyboard, in the toolkit's terms.
#pragma once

#include "platform/carbon/Input.h"
#include "ui/events/KeyState.h"

namespace Wexel {

class UIWidget;

KeyModifierState MacOS_toKeyModifierState(uint32_t modifiers);
KeyModeState MacOS_toKeyModeState(uint32_t modifiers);
KeyModifierState MacOS_currentKeyModifierState();
KeyModeState MacOS_currentKeyModeState();

KeyLocation MacOS_getKeyLocation(int32_t keyCode, KeyModifierState modifiers);
bool MacOS_isKeyDown(const KeyMap& keys, int32_t keyCode);

// The one key that is held besides modifiers; KeyCode::kNone when there is none, or more than one.
int32_t MacOS_getSinglePressedKey();

// Of a raw key event, or of a text event that types one unit. Anything else gives the empty state.
KeyState MacOS_keyStateFromEvent(EventRef event);

// Offers a raw key event to the script listeners of the widget's element, and answers whether one
// of them consumed it. Listeners hear each event once, however far it climbs.
bool MacOS_notifyKeyboardEvent(EventRef event, UIWidget& widget);

}  // namespace Wexel
