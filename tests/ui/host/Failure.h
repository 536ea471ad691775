#pragma once

#include "ui/core/RuntimeError.h"

namespace Wexel {

// The code that `operation` throws, or kOk.
template <class Operation>
Code failureOf(Operation&& operation) {
  return catchErrors(nullptr, [&] {
    operation();
    return kOk;
  });
}

}  // namespace Wexel
