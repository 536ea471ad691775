// Turns failed calls of the platform into the toolkit's error.
#pragma once

#include "platform/carbon/Types.h"
#include "ui/core/RuntimeError.h"

namespace Wexel {

// "[-50] "
String formatOSStatus(OSStatus status);

// These throw kGeneralError with a text that names the status, and the place if one is given.
[[noreturn]] void throwOSError(OSStatus status, const char* location = nullptr, int32_t line = 0);
[[noreturn]] void throwOSFailure(const char* location = nullptr, int32_t line = 0);

inline void checkOSStatusAt(OSStatus status, const char* location, int32_t line) {
  if (status != noErr) throwOSError(status, location, line);
}

inline void checkOSSuccessAt(bool success, const char* location, int32_t line) {
  if (!success) throwOSFailure(location, line);
}

inline void checkOSStatus(OSStatus status) { checkOSStatusAt(status, nullptr, 0); }
inline void checkOSSuccess(bool success) { checkOSSuccessAt(success, nullptr, 0); }

// For the status of a send, where it is no failure that nobody took the event.
inline void checkSendStatus(OSStatus status) {
  if (status != eventNotHandledErr) checkOSStatus(status);
}

}  // namespace Wexel
