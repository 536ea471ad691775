#include "frame/ToolkitRoot.h"

#include "ui/mac/root/OS_Wexel.h"

namespace MVScripting {

using namespace KtCore;

ToolkitRoot::ToolkitRoot(int32_t hostValue) {
  if (LiveObject::getFactory("Wexel")) return;
  toolkit_ = makeRef<Wexel::OS_Wexel>(
      Wexel::HostConfiguration{.hostValue = hostValue},
      Wexel::HostCallbacks{.invokeScriptMethod = Wexel::invokeInRunningEngine});
  if (toolkit_->initialize(nullptr) == kOk)
    toolkit_->setApplicationFont("dialog", Wexel::OS_Wexel::kDefaultDialogFont, nullptr);
}

ToolkitRoot::~ToolkitRoot() {
  if (toolkit_) toolkit_->terminate(nullptr);
}

}  // namespace MVScripting
