#pragma once

namespace KtScript {

// True when this thread's stack has little room left. Scripts and C++ call each other to any
// depth, so counting calls cannot tell.
bool isNativeStackExhausted();

}  // namespace KtScript
