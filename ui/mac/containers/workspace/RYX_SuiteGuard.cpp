/*
 * Borrows the host's widget library through a pair of host callbacks for the life of one object,
 * and turns failed library calls into exceptions. Construction either ends with a non-null library
 * or throws, so the other methods use the pointer unchecked.
 */
#include "ui/mac/containers/workspace/RYX_SuiteGuard.h"

#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/HostCallbacks.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {

RYX_SuiteGuard::RYX_SuiteGuard(Code code, const Variant& argument) {
  const Code missing = code == kOk ? kInternalError : code;
  const HostCallbacks& host = MacOS_getHostCallbacks();
  if (!host.acquireWidgetLibrary) throw RuntimeError(missing, argument);

  // A library that could not go back is not taken at all.
  if (!host.releaseWidgetLibrary) throw RuntimeError(kInternalError);
  suite_ = host.acquireWidgetLibrary(host.userData);
  if (!suite_) throw RuntimeError(missing, argument);
}

RYX_SuiteGuard::~RYX_SuiteGuard() {
  const HostCallbacks& host = MacOS_getHostCallbacks();
  // Runs only for a fully constructed guard, so `suite_` is not null here; a constructor that
  // throws holds nothing to give back.
  if (host.releaseWidgetLibrary) host.releaseWidgetLibrary(suite_, host.userData);
}

String RYX_SuiteGuard::copyText(CopyText entry, HIViewRef view, int32_t kind) const {
  CFStringHolder text;
  call(entry, view, kind, text.ref());
  return text.toString();
}

void RYX_SuiteGuard::setText(SetText entry, HIViewRef view, int32_t kind,
                             const String& text) const {
  // The temporary holder lives until the whole call ends, so the string stays valid throughout it.
  call(entry, view, kind, CFStringHolder(text).get());
}

void RYX_SuiteGuard::checkStatus(OSStatus status) {
  if (status != noErr)
    throw RuntimeError(kGeneralError, String::print("Internal error: %ls", formatOSStatus(status)));
}

}  // namespace Wexel
