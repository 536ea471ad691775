#pragma once

#include <utility>

#include "ui/core/RuntimeError.h"
#include "ui/mac/containers/workspace/RYX_Suite.h"

namespace Wexel {

// Holds the host's widget library for one operation: acquired when the guard is made, released
// when it ends. Throws `code` with `argument` when the host lends none (kInternalError for kOk),
// and kInternalError when the host could not take the library back.
class RYX_SuiteGuard {
 public:
  explicit RYX_SuiteGuard(Code code = kOk, const Variant& argument = {});
  ~RYX_SuiteGuard();
  RYX_SuiteGuard(const RYX_SuiteGuard&) = delete;
  RYX_SuiteGuard& operator=(const RYX_SuiteGuard&) = delete;

  const RYX_Suite& getSuite() const { return *suite_; }
  bool has(auto RYX_Suite::*entry) const { return suite_->*entry != nullptr; }

  // The entry itself; kInternalError when the library lacks it.
  template <class Entry>
  Entry require(Entry RYX_Suite::*entry) const {
    if (!(suite_->*entry)) throw RuntimeError(kInternalError);
    return suite_->*entry;
  }

  // Calls the entry, and throws its status unless that is 0.
  template <class... Params, class... Args>
  void call(OSStatus (*RYX_Suite::*entry)(Params...), Args&&... args) const {
    checkStatus(require(entry)(std::forward<Args>(args)...));
  }

  // A text of a view, of the kinds of RYX_TextKind, through the entry for its kind of view.
  using CopyText = OSStatus (*RYX_Suite::*)(HIViewRef, int32_t, CFStringRef*);
  using SetText = OSStatus (*RYX_Suite::*)(HIViewRef, int32_t, CFStringRef);
  String copyText(CopyText entry, HIViewRef view, int32_t kind) const;
  void setText(SetText entry, HIViewRef view, int32_t kind, const String& text) const;

  // kGeneralError "Internal error: [status] " unless the status is 0.
  static void checkStatus(OSStatus status);

 private:
  const RYX_Suite* suite_ = nullptr;
};

}  // namespace Wexel
