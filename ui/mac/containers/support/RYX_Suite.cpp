#include "ui/mac/containers/support/RYX_Suite.h"

#include "ui/mac/containers/support/HostCallbacks.h"

namespace Wexel {

RYX_SuiteGuard::RYX_SuiteGuard(Code code, const Variant& argument) {
  const HostCallbacks& host = MacOS_getHostCallbacks();
  if (host.acquireWidgetLibrary) suite_ = host.acquireWidgetLibrary(host.userData);
  if (!suite_) throw RuntimeError(code == kOk ? kInternalError : code, argument);
  if (!host.releaseWidgetLibrary) throw RuntimeError(kInternalError);
}

RYX_SuiteGuard::~RYX_SuiteGuard() {
  const HostCallbacks& host = MacOS_getHostCallbacks();
  if (suite_ && host.releaseWidgetLibrary) host.releaseWidgetLibrary(suite_, host.userData);
}

}  // namespace Wexel
