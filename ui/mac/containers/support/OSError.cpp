#include "ui/mac/containers/support/OSError.h"

namespace Wexel {

String formatOSStatus(OSStatus status) { return String::print("[%d] ", status); }

void throwOSError(OSStatus status, const char* location, int32_t line) {
  const String text = formatOSStatus(status);
  throw RuntimeError(kGeneralError, location ? String::print("OS error in %s at line %d: %ls",
                                                             location, line, text)
                                             : String::print("OS error: %ls", text));
}

void throwOSFailure(const char* location, int32_t line) {
  throw RuntimeError(kGeneralError,
                     location ? String::print("OS function failed in %s at line %d", location, line)
                              : String("OS function failed"));
}

}  // namespace Wexel
