#include "coreclient/CoreLoader.h"

#include "coreclient/BrokerClient.h"
#include "coreclient/ClientInterfaces.h"
#include "coreclient/CoreSearch.h"
#include "coreclient/Dorlib.h"
#include "platform/ktcore/Console.h"

namespace {

JYTInitializeProc initializeCore = nullptr;
JYTTerminateProc terminateCore = nullptr;
KDXGetProcAddressProc coreBroker = nullptr;
bool started = false;
int users = 0;

void stopCore() {
  if (!started) return;
  started = false;
  StopClientInterfaces();
  terminateCore();
}

const KDX_T_NMT::LazyTerminate stopWithBroker(stopCore);

template <class Pointer>
Pointer entryPoint(CFBundleRef bundle, const char* name) {
  return reinterpret_cast<Pointer>(
      CFBundleGetFunctionPointerForName(bundle, makeCFString(name).get()));
}

}  // namespace

bool LoadCoreFramework() {
  if (initializeCore && terminateCore) return true;

  const CFRef bundle = FindComponentBundle("Morvane.framework");
  initializeCore = entryPoint<JYTInitializeProc>(bundle.get(), "JYTInitialize");
  terminateCore = entryPoint<JYTTerminateProc>(bundle.get(), "JYTTerminate");
  if (initializeCore && terminateCore) return true;

  const std::string& error = bundle.get()->loadError();
  KtCore::Console::writeError("Cannot use " + bundle.get()->path() + ": " +
                              (error.empty() ? "it lacks an entry point" : error) + "\n");
  return false;
}

bool StartCoreFramework() {
  if (started) return true;
  if (!LoadCoreFramework()) return false;

  initializeCore(coreBroker);
  started = true;
  try {
    return orvex::q::Dorlib::LoadInterfaces();
  } catch (...) {
    stopCore();
    throw;
  }
}

bool AcquireCoreFramework(KDXGetProcAddressProc getProc) {
  ++users;
  if (!coreBroker) coreBroker = getProc;
  try {
    return StartCoreFramework();
  } catch (...) {
    ReleaseCoreFramework();
    throw;
  }
}

void ReleaseCoreFramework() {
  if (users == 0 || --users > 0) return;
  stopCore();
  coreBroker = nullptr;
}
