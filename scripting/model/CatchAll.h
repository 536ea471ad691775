#pragma once

#include "platform/ktcore/ErrorCode.h"

namespace MVScripting {

// Runs `operation`, which answers a code. Whatever it throws becomes kRuntimeFailure.
template <class Operation>
KtCore::Code catchAll(Operation&& operation) {
  try {
    return operation();
  } catch (...) {
    return KtCore::kRuntimeFailure;
  }
}

}  // namespace MVScripting
