#pragma once

#include "support/KoString.h"

namespace KtObjects {

// Starts the program at `executable` and queues the messages that bring it its parameters, if there
// are any; or opens `executable` if it is an "https://" address. `pid` may be null, and receives 0
// unless a program started. A failure leaves nothing behind.
bool launchApplication(const KoString& specifier, const KoString& executable,
                       const KoString& parameters, bool background, int32_t* pid);

}  // namespace KtObjects
