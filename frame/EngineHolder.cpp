#include "frame/EngineHolder.h"

#include "frame/SDKContext.h"
#include "frame/Shielded.h"
#include "platform/ktscript/GlobalDialogs.h"
#include "scripting/model/MVGlobals.h"

namespace MVScripting {

EngineHolder::EngineHolder(KtScript::Engine* hostEngine, const StartOptions& options) {
  ok_ = shielded([&] { return hookUp(hostEngine, options); });
}

EngineHolder::~EngineHolder() {
  shielded([&] {
    if (SDKContext* context = SDKContext::get()) context->removeHolder(*this);
  });
  if (ownsEngine_) engine_->shutdown();
}

bool EngineHolder::hookUp(KtScript::Engine* hostEngine, const StartOptions& options) {
  SDKContext& context = SDKContext::getOrCreate(options);
  context.addHolder(*this);

  engine_ = hostEngine ? hostEngine : context.createOwnEngine();
  if (!engine_) return false;
  ownsEngine_ = !hostEngine;

  KtCore::LiveObject& global = engine_->getGlobalObject();
  global.addComponent(*KtCore::makeRef<MVGlobals>());
  global.addComponent(*KtCore::makeRef<KtScript::GlobalDialogs>());
  return true;
}

KtScript::Engine* EngineHolder::prepareHostCall() {
  if (SDKContext* context = SDKContext::get(); context && engine_)
    context->messaging().pointAt(*engine_);
  return engine();
}

}  // namespace MVScripting
