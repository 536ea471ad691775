#pragma once

#include "ui/core/Types.h"

namespace Wexel {

// Gives the toolkit object its property "environment". Every read of that object's "keyboardState"
// takes a new snapshot of the keyboard.
void installEnvironmentProperties(LiveObject& toolkit);

}  // namespace Wexel
