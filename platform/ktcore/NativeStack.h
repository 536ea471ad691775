#pragma once

namespace KtCore {

// True when this thread's stack has little room left. Scripts and C++ call each other to any
// depth, so counting calls cannot tell. While an error is being reported, half the room kept back
// for C++ may be used.
bool isNativeStackExhausted(bool isReportingError = false);

}  // namespace KtCore
