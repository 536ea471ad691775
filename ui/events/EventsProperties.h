#pragma once

#include "platform/ktcore/LiveObject.h"

namespace Wexel {

// Gives the toolkit object `events`, whose `createEvent` makes an event of any of the four classes.
void installEventsProperties(KtCore::LiveObject& toolkit);

}  // namespace Wexel
