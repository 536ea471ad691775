#include "ui/mac/containers/support/HostCallbacks.h"

namespace Wexel {
namespace {
HostCallbacks gCallbacks;
}

const HostCallbacks& MacOS_getHostCallbacks() { return gCallbacks; }

void MacOS_setHostCallbacks(const HostCallbacks& callbacks) { gCallbacks = callbacks; }

}  // namespace Wexel
