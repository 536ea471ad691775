/*
 * Keeps a process-wide table of procedures, found by interface, name and type name, and counts how
 * often the broker was started. The first start fills in the broker's own interfaces and services,
 * and clients get the lookup function through which they reach the rest. The last stop empties the
 * table, and a later start fills it again. One mutex guards table and start count.
 */
#include <morvane/broker.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/broker/Services.h"
#include "platform/lifetime/Forever.h"

namespace broker {
namespace {

struct Directory {
  // By name and type name.
  using Interface = std::map<std::pair<std::string, std::string>, KDXProc>;

  // Recursive, because the first start holds it while registerProcAddress locks it again for each
  // entry.
  std::recursive_mutex mutex;
  std::map<std::string, Interface> interfaces;
  int32_t starts = 0;
  // Clients get the address of this count, which goes up when an interface is removed and at each
  // counted stop, so a change tells them that procedures they looked up may be gone.
  uint32_t unregisterCount = 1;
};

// Never destroyed: a host may stop the broker from a destructor of its own at exit.
Directory& directory() {
  static lifetime::Forever<Directory> instance;
  return *instance;
}

KDXProc getProcAddress(const char* interfaceName, const char* name, const char* typeName) {
  if (!interfaceName || !name || !typeName) return nullptr;
  std::lock_guard lock(directory().mutex);
  const auto interface = directory().interfaces.find(interfaceName);
  if (interface == directory().interfaces.end()) return nullptr;
  const auto procedure = interface->second.find({name, typeName});
  return procedure == interface->second.end() ? nullptr : procedure->second;
}

int32_t registerProcAddress(const char* interfaceName, const char* name, const char* typeName,
                            KDXProc procedure) {
  if (!interfaceName || !name || !typeName || !procedure) return false;
  std::lock_guard lock(directory().mutex);
  // Nothing can be registered while the broker is stopped; a procedure registered twice replaces
  // the earlier one.
  if (directory().starts == 0) return false;
  directory().interfaces[interfaceName][{name, typeName}] = procedure;
  return true;
}

void unregisterInterface(const char* interfaceName) {
  std::lock_guard lock(directory().mutex);
  if (interfaceName && directory().interfaces.erase(interfaceName)) ++directory().unregisterCount;
}

const uint32_t* unregisterCountAddress() { return &directory().unregisterCount; }

int32_t isMultiThreaded() { return true; }

// Naming the pointer type at the call makes the compiler check the signature before the cast hides
// it.
template <class Pointer>
void registerOwn(const char* name, Pointer procedure) {
  registerProcAddress("KDX", name, name, reinterpret_cast<KDXProc>(procedure));
}

void registerOwnInterfaces() {
  registerOwn<KDXRegisterProcAddressProc>("KDXRegisterProcAddress", registerProcAddress);
  registerOwn<KDXReportErrorProc>("KDXReportError", reportError);
  registerOwn<KDXUnregisterInterfaceProc>("KDXUnregisterInterface", unregisterInterface);
  registerOwn<KDXGetUnregisterCountAddrProc>("KDXGetUnregisterCountAddr", unregisterCountAddress);
  registerOwn<KDXIsMultiThreadedProc>("KDXIsMultiThreaded", isMultiThreaded);
  registerServices(registerProcAddress);
}

}  // namespace
}  // namespace broker

using broker::directory;

KDXGetProcAddressProc KDXInitialize3(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t,
                                     intptr_t, int32_t /*startCount*/) {
  std::lock_guard lock(directory().mutex);
  // The count must go up before the registration, which is refused at a count of zero.
  if (directory().starts++ == 0) broker::registerOwnInterfaces();
  return broker::getProcAddress;
}

// Answers how many starts are still open; a stop without a start changes nothing and gives 0.
int32_t KDXTerminate() {
  std::lock_guard lock(directory().mutex);
  if (directory().starts == 0) return 0;
  ++directory().unregisterCount;
  if (--directory().starts == 0) directory().interfaces.clear();
  return directory().starts;
}

KDXGetProcAddressProc KDXGetGetProcAddress() {
  std::lock_guard lock(directory().mutex);
  return directory().starts > 0 ? broker::getProcAddress : nullptr;
}
