#pragma once

#include "platform/carbon/Types.h"

namespace Wexel {

class WindowElement;

// A hidden window of the class, and with the boxes, that the element's type and creation properties
// ask for. The caller disposes it.
WindowRef MacOS_createWindowFor(const WindowElement& element);

}  // namespace Wexel
