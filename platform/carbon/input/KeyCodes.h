#pragma once

#include <QString>
#include <cstdint>

class QKeyEvent;

namespace carbon {

// The virtual key code of the key that types the same on a US keyboard, or kVK_Unknown.
uint32_t virtualKeyCode(const QKeyEvent& key);

// What the key types. Editing and function keys type a control character each, and the command key
// leaves a character as it is.
QString typedText(const QKeyEvent& key);

bool isModifierKey(const QKeyEvent& key);

}  // namespace carbon
