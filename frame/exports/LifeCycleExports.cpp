#include <morvane/morvane.h>

#include "frame/LibraryStartUp.h"
#include "frame/LifeCycle.h"
#include "frame/SDKContext.h"
#include "frame/Shielded.h"

using namespace MVScripting;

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

bool DefineGlobalObject(MVObject* object, const MVText* name) {
  MVEngine* engine = GetEngine();
  if (!engine || !name) return false;
  return shielded(
      [&] { return engine->getGlobalObject().putByName(*name, object) == KtCore::kOk; });
}

QSessionRef GetSession() {
  return shielded([] {
    const SDKContext* context = LifeCycle::get().holder() ? SDKContext::get() : nullptr;
    return context ? context->session().GetRef() : LibraryStartUp::get().session().GetRef();
  });
}

int32_t EvalScript() { return 0; }
