// The toolkit's windows that show, in the order in which it brought them to the front.
#pragma once

#include "platform/carbon/Types.h"

namespace Wexel::WindowStack {

// Also selects the window.
void bringToFront(WindowRef window);

// Null when there is none.
WindowRef topWindow();

// If the window has the keyboard, passes that on to the top window, or else hides it and gives the
// keyboard up.
void removeFromStack(WindowRef window);

// Only takes it off.
void forget(WindowRef window);

}  // namespace Wexel::WindowStack
