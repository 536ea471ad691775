#pragma once

#include "ui/core/Types.h"

namespace Wexel {

// The toolkit's own codes. They have texts while a Factory exists.
inline constexpr Code kNotInitialized = 501;
inline constexpr Code kUnknownElementType = 502;
inline constexpr Code kElementTypeRequired = 503;
inline constexpr Code kItemTypeRequired = 504;
inline constexpr Code kBadSelection = 505;
inline constexpr Code kCannotCreateControl = 506;
inline constexpr Code kCannotSetBounds = 507;
inline constexpr Code kCannotSetText = 508;
inline constexpr Code kInvalidImageData = 509;
inline constexpr Code kInvalidFontName = 510;
inline constexpr Code kInvalidFontStyle = 511;
inline constexpr Code kElementTypeNotSupported = 512;
inline constexpr Code kUnknownAlignment = 513;
inline constexpr Code kInvalidAlignment = 514;
inline constexpr Code kCannotSetProperty = 515;
inline constexpr Code kTypeAlreadyRegistered = 516;

// The platform's factory defines the texts of these.
inline constexpr Code kIncompatibleWidgetLibrary = 517;
inline constexpr Code kDrawingRecursion = 518;
inline constexpr Code kPlayerAlreadyActive = 519;

inline constexpr Code kUnexpectedException = 551;

// The one exception of the toolkit. What scripts and hosts call turns it into a code.
class RuntimeError : public Error {
 public:
  explicit RuntimeError(Code code, Variant argument = {}) : Error(code, std::move(argument)) {}
  explicit RuntimeError(const Error& entries) : Error(entries) {}
  explicit RuntimeError(Error&& entries) : Error(std::move(entries)) {}
};

// Throws `code` unless it is kOk.
inline void throwIfFailed(Code code, const Variant& argument = {}) {
  if (code != kOk) throw RuntimeError(code, argument);
}

// The same for an operation that left its own account of the failure in `errors`.
inline void throwIfFailed(Code code, const Error& errors) {
  if (code != kOk) throw errors.empty() ? RuntimeError(code) : RuntimeError(errors);
}

// The same, taking over the entries: a failure deep down a tree of containers brings a long list.
inline void throwIfFailed(Code code, Error&& errors) {
  if (code != kOk) throw errors.empty() ? RuntimeError(code) : RuntimeError(std::move(errors));
}

// Adds a failure to `errors`, if given, and answers it.
inline Code report(Code code, Error* errors) {
  if (code != kOk && errors) errors->push(code);
  return code;
}

// Runs a start-up or shut-down step for the host. Nothing escapes: a failure is answered, and
// ends `errors` once more as a bare code.
template <class Operation>
Code runForHost(Error* errors, Operation&& operation) {
  const Code code = catchErrors(errors, operation);
  return report(code == KtCore::kRuntimeFailure ? kUnexpectedException : code, errors);
}

}  // namespace Wexel
