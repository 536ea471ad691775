#include "frame/ToolkitRoot.h"

#include "platform/ktscript/Engine.h"
#include "ui/mac/root/OS_Wexel.h"

namespace MVScripting {
namespace {

using namespace KtCore;

Code invokeScriptMethod(void*, const Variant& object, const char* method, const Array& args,
                        Variant& result, Error* errors) {
  KtScript::Engine* engine = KtScript::Engine::getCurrent();
  if (!engine) return kNoObject;
  if (engine->callMethod(object, method, args, &result)) return kOk;

  const Code code = engine->getError().getCode();
  if (errors) errors->push(engine->getError());
  engine->clearErrors();
  return code;
}

}  // namespace

ToolkitRoot::ToolkitRoot(int32_t hostValue) {
  if (LiveObject::getFactory("Wexel")) return;
  toolkit_ =
      makeRef<Wexel::OS_Wexel>(Wexel::HostConfiguration{.hostValue = hostValue},
                               Wexel::HostCallbacks{.invokeScriptMethod = invokeScriptMethod});
  if (toolkit_->initialize(nullptr) == kOk)
    toolkit_->setApplicationFont("dialog", "Lucida Grande:13", nullptr);
}

ToolkitRoot::~ToolkitRoot() {
  if (toolkit_) toolkit_->terminate(nullptr);
}

}  // namespace MVScripting
