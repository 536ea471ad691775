#pragma once

#include "frame/StartOptions.h"
#include "platform/ktscript/Engine.h"

namespace MVScripting {

// Binds one user of the library, an SDK handle or Initialize, to one engine.
class EngineHolder {
 public:
  // Without `hostEngine` it makes an engine of its own, which ends with it. Does not throw: a
  // holder whose set-up failed is not `ok`.
  EngineHolder(KtScript::Engine* hostEngine, const StartOptions& options);
  EngineHolder(const EngineHolder&) = delete;
  EngineHolder& operator=(const EngineHolder&) = delete;
  ~EngineHolder();

  bool ok() const { return ok_; }
  bool ownsEngine() const { return ownsEngine_; }
  KtScript::Engine* engine() const { return engine_.get(); }

  // The engine, for a script that the host is about to run in it. Messages go to it from now on.
  KtScript::Engine* prepareHostCall();

 private:
  bool hookUp(KtScript::Engine* hostEngine, const StartOptions& options);

  KtCore::Ref<KtScript::Engine> engine_;
  bool ownsEngine_ = false;
  bool ok_ = false;
};

}  // namespace MVScripting
