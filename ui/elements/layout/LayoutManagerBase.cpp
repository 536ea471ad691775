#include "ui/elements/layout/LayoutManagerBase.h"

#include "platform/ktcore/NativeStack.h"
#include "platform/ktcore/ScopeGuard.h"
#include "ui/elements/layout/LayoutPass.h"

namespace Wexel {
namespace {

// A handler may start a pass inside a pass. But a manager that a script has also given to one of
// the container's children would start itself without end.
constexpr int32_t kMaximumNesting = 16;

// Containers are laid out innermost first, one native call deeper for each level. A script can
// nest them deeper than the stack holds, so the pass refuses before the stack runs out.
void requireStackRoom() {
  if (KtCore::isNativeStackExhausted())
    throw RuntimeError(kCannotExecute, "containers are nested too deeply");
}

}  // namespace

LayoutManagerBase::LayoutManagerBase(const String& className, ElementBase& container)
    : LiveObject(className), container_(&container) {}

ElementBase* LayoutManagerBase::getContainer() const {
  return container_ && container_->isAlive() ? container_.get() : nullptr;
}

Code LayoutManagerBase::layout(LayoutMode mode, bool strict, Error* errors) {
  strict_ = strict;
  return runPass(&LayoutPass::layout, mode, errors);
}

Code LayoutManagerBase::layoutVersion2(LayoutMode mode, Error* errors) {
  return runPass(&LayoutPass::layoutVersion2, mode, errors);
}

Code LayoutManagerBase::resize(bool strict, Error* errors) {
  strict_ = strict;
  return runPass(&LayoutPass::resize, LayoutMode::kResizing, errors);
}

Code LayoutManagerBase::runPass(void (LayoutPass::*pass)(), LayoutMode mode, Error* errors) {
  const Ref self = this;
  const Ref container = getContainer();
  if (!container) return kNotAFunction;
  if (mode == LayoutMode::kInitial && container->isPropertyDefined(PropertyID::kBounds)) return kOk;

  const KtCore::ScopedValue nesting(nesting_, nesting_ + 1);
  try {
    if (nesting_ > kMaximumNesting) throw RuntimeError(kCannotExecute);
    requireStackRoom();
    (LayoutPass(*container, mode, strict_).*pass)();
    return kOk;
  } catch (Error& error) {
    const Code code = error.getCode();
    if (errors) {
      errors->push(std::move(error));
      errors->push(kGeneralError,
                   mode == LayoutMode::kResizing ? "resize failed" : "layout failed");
    }
    return code;
  } catch (...) {
    return kInternalError;
  }
}

}  // namespace Wexel
