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
    ignoreCode(toolkit_->setApplicationFont("dialog", Wexel::OS_Wexel::kDefaultDialogFont, nullptr),
               "a font that cannot be made is replaced by the fallback");
}

ToolkitRoot::~ToolkitRoot() {
  if (toolkit_) ignoreCode(toolkit_->terminate(nullptr), "a destructor has nobody to tell");
}

}  // namespace MVScripting
