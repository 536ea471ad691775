// The bundle's entry points: they register the procedures with the broker and withdraw them again.

#include <morvane/procedure_names.h>

#include "platform/localcore/entities/Session.h"
#include "platform/localcore/procedures/Procedures.h"

namespace localcore {

namespace {

KDXGetProcAddressProc broker = nullptr;
int users = 0;

// Filled once, at the first use. Its positions must match those of `kProcedureNames`, because
// registration pairs the two by index.
const ProcedureTable& procedures() {
  static const ProcedureTable table = [] {
    ProcedureTable table;
    bindValues(table);
    bindRecords(table);
    bindUrls(table);
    bindObjects(table);
    bindSession(table);
    bindServer(table);
    bindProject(table);
    bindProjectOperations(table);
    bindAssets(table);
    bindNodes(table);
    return table;
  }();
  return table;
}

template <class Pointer>
Pointer brokerProcedure(KDXGetProcAddressProc getProc, const char* name) {
  return getProc ? reinterpret_cast<Pointer>(getProc("KDX", name, name)) : nullptr;
}

bool registerProcedures(KDXGetProcAddressProc getProc) {
  const auto add = brokerProcedure<KDXRegisterProcAddressProc>(getProc, "KDXRegisterProcAddress");
  if (!add) return false;
  for (const auto& [interfaceName, first, count] : orvex::kInterfaces) {
    // Each interface owns a run of the name list: with `first` 10 and `count` 3 it registers
    // entries 10, 11 and 12.
    for (size_t index = first; index < first + count; ++index) {
      const auto& [name, typeName] = orvex::kProcedureNames[index];
      add(interfaceName, name, typeName, procedures().at(index));
    }
  }
  return true;
}

void withdrawProcedures() {
  const auto remove = brokerProcedure<KDXUnregisterInterfaceProc>(broker, "KDXUnregisterInterface");
  if (!remove) return;
  for (const orvex::Interface& interface : orvex::kInterfaces) remove(interface.name);
}

}  // namespace

}  // namespace localcore

using namespace localcore;

extern "C" [[gnu::visibility("default")]] int32_t JYTInitialize(KDXGetProcAddressProc getProc) {
  // Held to the end of the function, so the count and the broker change under the core's lock.
  const Call call;
  ++users;
  if (!getProc) getProc = KDXGetGetProcAddress();
  if (!registerProcedures(getProc)) return false;
  // Kept only after registration succeeded; `withdrawProcedures` needs it later and does nothing
  // while it is null.
  broker = getProc;
  return true;
}

extern "C" [[gnu::visibility("default")]] void JYTTerminate() {
  const Call call;
  // Two initializations need two terminations: the first lowers the count from 2 to 1 and returns.
  // A call at 0 is ignored.
  if (users == 0 || --users > 0) return;
  // Sessions end while the procedures are still registered and the broker is still known.
  Session::endAll();
  withdrawProcedures();
  broker = nullptr;
}
