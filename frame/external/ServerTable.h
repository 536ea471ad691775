#pragma once

#include <morvane/plugin.h>

namespace KtObjects {

// The functions through which plug-ins reach back into the SDK.
extern const MVServerTable kServerTable;

}  // namespace KtObjects
