#pragma once

#include <memory>
#include <vector>

#include "frame/Morvane.h"

namespace MVScripting {

// The process's users of the library: Initialize's holder and the SDK handles. The operations are
// those of <morvane/morvane.h>.
class LifeCycle {
 public:
  static LifeCycle& get();

  bool initialize(KtScript::Engine* engine, const StartOptions& options);
  void terminate();

  Morvane* initializeSDK(const StartOptions& options);
  void terminateSDK(Morvane* handle);
  void cleanUp();

  void shutDown();

  // Null without Initialize.
  EngineHolder* holder() const { return holder_.get(); }
  KtScript::Engine* engine() const { return holder_ ? holder_->engine() : nullptr; }

  // Whether any handle has not been terminated.
  bool hasRunningHandle() const;

 private:
  std::unique_ptr<EngineHolder> holder_;
  int32_t uses_ = 0;

  // The host borrows these references, so a terminated handle lasts until Cleanup.
  std::vector<KtCore::Ref<Morvane>> handles_;
};

}  // namespace MVScripting
