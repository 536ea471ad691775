#pragma once

#include <cstdint>

#include "platform/ktcore/Ref.h"

namespace Wexel {
class OS_Wexel;
}

namespace MVScripting {

// Keeps the user-interface toolkit up, unless the host has started one of its own. A toolkit that
// fails to start is no failure of the SDK.
class ToolkitRoot {
 public:
  explicit ToolkitRoot(int32_t hostValue);
  ~ToolkitRoot();
  ToolkitRoot(const ToolkitRoot&) = delete;
  ToolkitRoot& operator=(const ToolkitRoot&) = delete;

 private:
  KtCore::Ref<Wexel::OS_Wexel> toolkit_;
};

}  // namespace MVScripting
