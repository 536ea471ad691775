#pragma once

#include <morvane/constants.h>

#include <string>

namespace localcore {

using orvex::StatusCode;

// Thrown wherever an operation cannot go on. A procedure turns it into an error status, or into
// false, 0 or empty when it answers no status.
struct Failure {
  StatusCode code;
  std::string text;
  int systemError = 0;

  // The exception being handled, whatever its type.
  static Failure current();
};

[[noreturn]] void fail(StatusCode code, std::string text);

// Fails for the current errno: "Cannot ACTION NAME: reason".
[[noreturn]] void failSystem(std::string_view action, std::string_view name);

// For texts of failures: the name in quotation marks.
std::string inQuotes(std::string_view name);

}  // namespace localcore
