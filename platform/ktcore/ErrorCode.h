#pragma once

#include <cstdint>

namespace KtCore {

// What script-facing operations answer. A script sees it as the `number` of the error it catches.
// Other libraries add codes of their own with Error::defineError.
//
// It converts to and from `int32_t` freely, but the compiler insists that an answered code is
// looked at: pass it on, act on it, or drop it through `ignoreCode` and say why.
class [[nodiscard]] Code {
 public:
  constexpr Code(int32_t value = 0) : value_(value) {}
  constexpr operator int32_t() const { return value_; }

 private:
  int32_t value_;
};

// Drops `code` on purpose. `reason` tells the reader why nothing is lost by it.
constexpr void ignoreCode(Code code, const char* reason) {
  static_cast<void>(code);
  static_cast<void>(reason);
}

inline constexpr Code kOk = 0;
inline constexpr Code kGeneralError = 1;  // its argument is the whole message
inline constexpr Code kUndefined = 2;     // no such member or name
inline constexpr Code kCannotCall = 7;
inline constexpr Code kSyntaxError = 8;
inline constexpr Code kStopped = 14;
inline constexpr Code kBadArgument = 19;  // a bad value, or the wrong number of them
inline constexpr Code kMissingArgument = 20;
inline constexpr Code kNoObject = 21;
inline constexpr Code kCannotCreate = 22;
inline constexpr Code kNotAFunction = 24;
inline constexpr Code kExpected = 25;  // its argument says what was expected
inline constexpr Code kCannotExecute = 32;
inline constexpr Code kMalformedText = 37;
inline constexpr Code kOutOfRange = 41;
inline constexpr Code kInvalidObject = 45;
inline constexpr Code kReadOnly = 46;
inline constexpr Code kWrongArgumentType = 47;
inline constexpr Code kFileNotFound = 48;
inline constexpr Code kIOError = 52;
inline constexpr Code kPermissionDenied = 53;
inline constexpr Code kUncaughtException = 54;  // a script threw a value that has no code
inline constexpr Code kCannotSend = 59;
inline constexpr Code kOutOfMemory = -28;
inline constexpr Code kRuntimeFailure =
    -29;  // a C++ exception, or an object with nothing behind it
inline constexpr Code kInternalError = -33;
inline constexpr Code kAborted = -34;
inline constexpr Code kNotSupported = -36;

}  // namespace KtCore
