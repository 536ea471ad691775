#pragma once

#include "platform/carbon/Types.h"

namespace Wexel {

class ElementBase;

// A hidden window of the class, and with the boxes, that the element's type and creation properties
// ask for. The caller disposes it.
WindowRef MacOS_createWindowFor(const ElementBase& element);

}  // namespace Wexel
