#include <morvane/morvane.h>

#include "frame/LifeCycle.h"
#include "frame/Shielded.h"

using MVScripting::LifeCycle;
using MVScripting::shielded;

MVHandle* InitializeSDK(KDXGetProcAddressProc getProc, QSessionRef session, int32_t configuration) {
  return shielded([&] {
    return LifeCycle::get().initializeSDK({getProc, session, configuration});
  });
}

void TerminateSDK(MVHandle* handle) {
  shielded([&] { LifeCycle::get().terminateSDK(handle); });
}

void Cleanup() {
  shielded([] { LifeCycle::get().cleanUp(); });
}

void Shutdown() {
  shielded([] { LifeCycle::get().shutDown(); });
}

bool Initialize(MVEngine* engine, KDXGetProcAddressProc getProc, QSessionRef session,
                int32_t configuration) {
  return shielded([&] {
    return LifeCycle::get().initialize(engine, {getProc, session, configuration});
  });
}

void Terminate() {
  shielded([] { LifeCycle::get().terminate(); });
}

MVEngine* GetEngine() {
  return shielded([] { return LifeCycle::get().engine(); });
}

bool DefineGlobalObject(MVLiveObjectBase* object, const MVText* name) {
  MVEngine* engine = GetEngine();
  if (!engine || !name) return false;
  return shielded(
      [&] { return engine->getGlobalObject().putByName(*name, object) == KtCore::kOk; });
}

int32_t EvalScript() { return 0; }
