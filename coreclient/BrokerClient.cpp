/*
 * Keeps one process-wide binding to a broker, shared by everyone who attaches, and looks
 * procedures up through it. Starting the library also attaches to it, while stopping only queues a
 * KDXTerminate call in pendingStops, which is carried out once the binding is gone. The last
 * detach runs the LazyTerminate list while lookups still work, then clears the binding, then ends
 * the library. The state is plain globals without locks, so calls must not overlap.
 */
#include "coreclient/BrokerClient.h"

#include <algorithm>
#include <utility>

#include "coreclient/BrokerErrors.h"
#include "coreclient/BrokerServices.h"

namespace KDX_T_NMT {
namespace {

struct Binding {
  KDXGetProcAddressProc getProc = nullptr;
  const uint32_t* unregisterCount = nullptr;
  // False while bind runs, so that a missing procedure comes back as null and the broker can be
  // turned down; afterwards LookupBrokerProc throws instead.
  bool lookupsRequired = false;
  int attachments = 0;
};

Binding binding;
int32_t startCount = 0;
int openStarts = 0;
int pendingStops = 0;
const LazyTerminate* lazyList = nullptr;

KDXProc lookUpOwn(const char* name) { return binding.getProc("KDX", name, name); }

bool bindOwnProcedures() {
  constexpr const char* kRequired[] = {"KDXRegisterProcAddress", "KDXReportError",
                                       "KDXUnregisterInterface", "KDXGetUnregisterCountAddr",
                                       "KDXIsMultiThreaded"};
  if (!std::ranges::all_of(kRequired, lookUpOwn)) return false;
  binding.unregisterCount =
      reinterpret_cast<KDXGetUnregisterCountAddrProc>(lookUpOwn("KDXGetUnregisterCountAddr"))();
  return binding.unregisterCount != nullptr;
}

// Errors and strings come first, since reporting a missing interface takes both.
bool bind() {
  if (!bindOwnProcedures()) return false;
  if (!FillServiceTable("KDXErrorInterface") || !FillServiceTable("KDXStringInterface"))
    return false;
  if (!CKDXError(service::Error::GetCoreError(0))) return false;
  if (!FillServiceTable("KDXContainerInterface") || !FillServiceTable("KDXMemoryInterface")) {
    ThrowMissingInterface();
  }
  return true;
}

// Makes one KDXTerminate call for each queued stop. With two starts and one separate attachment,
// two stops leave pendingStops at 2 and attachments at 1; the final detach then comes here and
// terminates twice.
void stopBrokerLibrary() {
  for (; pendingStops > 0; --pendingStops) {
    InstallHarmlessProcedures();
    startCount = KDXTerminate();
  }
}

}  // namespace

// Puts itself at the head of the list. lazyList is constant-initialized, so this works from static
// constructors in other files.
LazyTerminate::LazyTerminate(void (*terminate)())
    : terminate_(terminate), next_(std::exchange(lazyList, this)) {}

void RunLazyTerminate() {
  for (const LazyTerminate* lazy = lazyList; lazy; lazy = lazy->next_) lazy->terminate_();
}

bool AttachBrokerClient(KDXGetProcAddressProc getProc) {
  // When already bound, the argument is ignored and only the count goes up.
  if (!binding.getProc) {
    if (!getProc) return false;
    binding.getProc = getProc;
    try {
      binding.lookupsRequired = bind();
    } catch (...) {
      binding = {};
      throw;
    }
    if (!binding.lookupsRequired) {
      binding = {};
      return false;
    }
  }
  ++binding.attachments;
  return true;
}

void DetachBrokerClient() {
  if (!binding.getProc || --binding.attachments > 0) return;
  RunLazyTerminate();
  // Cleared before the library stops, so that lookups made meanwhile answer null.
  binding = {};
  stopBrokerLibrary();
}

KDXGetProcAddressProc StartBrokerClient(intptr_t a, intptr_t b, intptr_t c) {
  const KDXGetProcAddressProc getProc = KDXInitialize3(a, b, 0, 0, 0, 0, c, ++startCount);
  if (!getProc) {
    --startCount;
    return nullptr;
  }
  try {
    if (AttachBrokerClient(getProc)) {
      ++openStarts;
      return getProc;
    }
  } catch (...) {
    // The library did start, so its start has to be undone before the exception goes on.
    startCount = KDXTerminate();
    throw;
  }
  startCount = KDXTerminate();
  return nullptr;
}

void StopBrokerClient() {
  if (openStarts == 0) return;
  --openStarts;
  ++pendingStops;
  DetachBrokerClient();
  // Covers a binding that separate detach calls have already cleared: DetachBrokerClient then
  // returns early and the queued stop would remain.
  if (!binding.getProc) stopBrokerLibrary();
}

}  // namespace KDX_T_NMT

using KDX_T_NMT::binding;

KDXProc LookupBrokerProc(const char* interfaceName, const char* name, const char* typeName) {
  if (!binding.getProc) return nullptr;
  const KDXProc found = binding.getProc(interfaceName, name, typeName);
  if (!found && binding.lookupsRequired) throw KDX_T_NMT::CKDXError("", "KDX");
  return found;
}

bool FillProcTable(std::span<const orvex::ProcedureName> names, const char* interfaceName,
                   std::span<KDXProc> table) {
  // The table needs at least as many slots as there are names. After a failure, the slots below
  // the null one are untouched.
  for (size_t slot = names.size(); slot-- > 0;) {
    table[slot] = LookupBrokerProc(interfaceName, names[slot].name, names[slot].typeName);
    if (!table[slot]) return false;
  }
  return true;
}

BrokerStamp BrokerStamp::now() {
  if (!binding.getProc) return {};
  // Reads the broker's own counter through the pointer saved by bindOwnProcedures, which is set
  // only while bound.
  return {binding.getProc, *binding.unregisterCount};
}
