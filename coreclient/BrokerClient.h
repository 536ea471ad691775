// Binds the library to an interface broker. For the host's thread only.
#pragma once

#include <morvane/procedure_names.h>

#include <span>

namespace KDX_T_NMT {

// Binds to a running broker, or counts one more attachment when bound already. Answers false for a
// broker that lacks its service procedures or its error or string interface, and throws CKDXError
// for one without the container or memory interface; either way nothing stays bound.
bool AttachBrokerClient(KDXGetProcAddressProc getProc);

// Undoes one attachment. The last one unbinds.
void DetachBrokerClient();

// Starts the broker library and attaches to it. Null when that fails. The library reserves the
// arguments; pass zeros.
KDXGetProcAddressProc StartBrokerClient(intptr_t a, intptr_t b, intptr_t c);

// Undoes one start. The broker keeps running until the last attachment is gone.
void StopBrokerClient();

void RunLazyTerminate();

// What has to end while the broker is still bound. Objects are static, and the newest ends first.
class LazyTerminate {
 public:
  explicit LazyTerminate(void (*terminate)());

  friend void RunLazyTerminate();

 private:
  void (*const terminate_)();
  const LazyTerminate* const next_;
};

}  // namespace KDX_T_NMT

// Null while unbound. A procedure that a bound broker lacks throws CKDXError.
KDXProc LookupBrokerProc(const char* interfaceName, const char* name, const char* typeName);

// Fills `table` from its last slot down, and stops with false at the first null.
bool FillProcTable(std::span<const orvex::ProcedureName> names, const char* interfaceName,
                   std::span<KDXProc> table);

// Two equal stamps mean that no procedure was withdrawn in between, so tables are still good.
struct BrokerStamp {
  KDXGetProcAddressProc getProc = nullptr;
  uint32_t unregisterCount = 0;

  // Empty while unbound.
  static BrokerStamp now();

  bool operator==(const BrokerStamp&) const = default;
};
