#pragma once

namespace MVScripting {

// Runs `operation` where no exception may get out, as towards a host written in C. An exception
// gives false, null or nothing.
template <class Operation>
auto shielded(Operation&& operation) noexcept -> decltype(operation()) {
  try {
    return operation();
  } catch (...) {
    return decltype(operation())();
  }
}

}  // namespace MVScripting
