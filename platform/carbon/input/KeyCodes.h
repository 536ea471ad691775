#pragma once

#include <QString>
#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace carbon {

// The virtual key code of the key that types the same on a US keyboard, or kVK_Unknown. A keypad
// key has its own code whatever Num Lock and Shift make it type.
uint32_t virtualKeyCode(const QKeyEvent& key);

// The other way round; Qt::Key_unknown for a code that no key has.
Qt::Key keyOfVirtualCode(uint32_t code);

// What the key types. Editing and function keys type a control character each, and the command key
// leaves a character as it is.
QString typedText(const QKeyEvent& key);

bool isModifierKey(const QKeyEvent& key);

}  // namespace carbon
