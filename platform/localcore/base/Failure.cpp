/*
 * Turns exceptions and system errors into Failure values with a status code and a text.
 */
#include "platform/localcore/base/Failure.h"

#include <cerrno>
#include <new>
#include <system_error>

namespace localcore {

// Call it only while an exception is being handled, as it rethrows that one to learn its type. The
// specific types must come before std::exception, their base.
Failure Failure::current() {
  try {
    throw;
  } catch (const Failure& failure) {
    return failure;
  } catch (const std::bad_alloc&) {
    return {StatusCode::kMemoryFailure, "Out of memory"};
  } catch (const std::system_error& error) {
    return {StatusCode::kDiskFailure, error.what(), error.code().value()};
  } catch (const std::exception& error) {
    return {StatusCode::kNonSpecific, error.what()};
  }
}

void fail(StatusCode code, std::string text) { throw Failure{code, std::move(text)}; }

void failSystem(std::string_view action, std::string_view name) {
  // Read first, because building the message can change errno.
  const int error = errno;
  throw Failure{error == ENAMETOOLONG ? StatusCode::kNameTooLong : StatusCode::kDiskFailure,
                "Cannot " + std::string(action) + " " + inQuotes(name) + ": " +
                    std::generic_category().message(error),
                error};
}

std::string inQuotes(std::string_view name) { return '"' + std::string(name) + '"'; }

}  // namespace localcore
