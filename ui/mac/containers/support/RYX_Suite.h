// The function table of the widget library that a host may lend the toolkit.
#pragma once

#include <cstdint>

#include "ui/core/RuntimeError.h"

namespace Wexel {

// Each entry has the signature that its number stands for, and answers a status, 0 for success.
// A library leaves null what it does not offer. The host hands the table out through its
// `acquireWidgetLibrary` callback and takes it back through `releaseWidgetLibrary`.
struct RYX_Suite {
  static constexpr int32_t kEntryCount = 71;
  using Entry = void (*)();

  template <class Function>
  void set(int32_t number, Function function) {
    entries[number] = reinterpret_cast<Entry>(function);
  }

  Entry entries[kEntryCount] = {};
};

// The library, for one operation of the toolkit. Throws `code`, kInternalError for 0, with
// `argument` when the host lends none, or lends one that it cannot take back.
class RYX_SuiteGuard {
 public:
  explicit RYX_SuiteGuard(Code code = kOk, const Variant& argument = {});
  ~RYX_SuiteGuard();
  RYX_SuiteGuard(const RYX_SuiteGuard&) = delete;
  RYX_SuiteGuard& operator=(const RYX_SuiteGuard&) = delete;

  bool has(int32_t number) const { return suite_->entries[number] != nullptr; }

  // The entry as the function that its number stands for. kInternalError when it is null.
  template <class Function>
  Function get(int32_t number) const {
    if (!has(number)) throw RuntimeError(kInternalError);
    return reinterpret_cast<Function>(suite_->entries[number]);
  }

 private:
  const RYX_Suite* suite_ = nullptr;
};

}  // namespace Wexel
