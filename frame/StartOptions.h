#pragma once

#include <morvane/broker.h>
#include <morvane/references.h>

#include <cstdint>

namespace MVScripting {

// What the host passes to either start-up. Only the one that creates the context reads it.
struct StartOptions {
  KDXGetProcAddressProc getProc = nullptr;
  QSessionRef session = nullptr;
  int32_t configuration = 0;
};

}  // namespace MVScripting
