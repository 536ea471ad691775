#include "frame/LifeCycle.h"

#include <algorithm>
#include <utility>

#include "frame/SDKContext.h"
#include "platform/lifetime/Forever.h"

namespace MVScripting {

LifeCycle& LifeCycle::get() {
  // Never destroyed: the process's exit runs no shut-down.
  static lifetime::Forever<LifeCycle> instance;
  return *instance;
}

bool LifeCycle::initialize(KtScript::Engine* engine, const StartOptions& options) {
  if (!holder_) holder_ = std::make_unique<EngineHolder>(engine, options);
  ++uses_;
  return holder_->ok();
}

void LifeCycle::terminate() {
  if (uses_ > 0 && --uses_ > 0) return;
  holder_.reset();
  shutDown();
}

Morvane* LifeCycle::initializeSDK(const StartOptions& options) {
  auto holder = std::make_unique<EngineHolder>(nullptr, options);
  if (!holder->ok()) return nullptr;
  return handles_.emplace_back(KtCore::makeRef<Morvane>(std::move(holder))).get();
}

void LifeCycle::terminateSDK(Morvane* handle) {
  if (handle) KtCore::Ref(handle)->endEngine();
}

void LifeCycle::cleanUp() {
  while (!handles_.empty()) {
    const KtCore::Ref handle = std::move(handles_.back());
    handles_.pop_back();
    handle->endEngine();
  }
}

void LifeCycle::shutDown() {
  if (!handles_.empty()) return;
  uses_ = 0;
  holder_.reset();
  SDKContext::destroy();
}

bool LifeCycle::hasRunningHandle() const {
  return std::ranges::any_of(handles_, [](const auto& handle) { return handle->holder(); });
}

}  // namespace MVScripting
