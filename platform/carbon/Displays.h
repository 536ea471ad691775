// The screens. Without a display there is one, of 1440 by 900.
#pragma once

#include <vector>

#include "platform/carbon/Types.h"

using CGDirectDisplayID = uint32_t;

// The main display comes first.
std::vector<CGDirectDisplayID> CGGetActiveDisplayList();
CGRect CGDisplayBounds(CGDirectDisplayID display);
