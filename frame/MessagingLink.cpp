#include "frame/MessagingLink.h"

#include <morvane/morvane.h>

#include <algorithm>
#include <atomic>

#include "frame/MVIDEBackend.h"
#include "messaging/Clock.h"
#include "messaging/script/ScriptMsgHandlers.h"
#include "scripting/objects/NotifyCallback.h"

namespace MVScripting {
namespace {

using KtObjects::Parleyn;
using FaldraHandler = KtObjects::ParleynLiveObject::FaldraHandler;

constexpr char kEvaluateMessages[] = "Parleyn.onReceive = function (pn) { return eval (pn.body); }";

std::atomic<bool> woken = false;

}  // namespace

MessagingLink::MessagingLink() {
  KtObjects::ParleynLiveObjectFactory::registerFactory();
  KtObjects::ParleynLiveObject::setPumpHook(deliverQueuedNotifications);
}

MessagingLink::~MessagingLink() {
  debugger_.reset();
  endpoint_.reset();
  Parleyn::terminate();
}

void MessagingLink::connect(KtScript::Engine& engine) {
  if (!endpoint_) {
    Parleyn::initialize(kSpecifier, false);
    endpoint_ =
        std::make_unique<Parleyn>(kSpecifier, std::make_shared<FaldraHandler>(&engine), true);
    served_ = &engine;
  }
  engine.evaluate(kEvaluateMessages);
  if (!debugger_) debugger_ = std::make_unique<MVIDEBackend>(engine);
  engine.setDebugger(debugger_.get());
}

void MessagingLink::pointAt(KtScript::Engine& engine) {
  if (!endpoint_ || served_ == &engine) return;
  endpoint_->addHandler(std::make_shared<FaldraHandler>(&engine));
  served_ = &engine;
}

void MessagingLink::disconnect(const KtScript::Engine* engine, KtScript::Engine* successor) {
  if (!successor) {
    debugger_.reset();
    endpoint_.reset();
    return;
  }
  if (served_ == engine) pointAt(*successor);
  if (debugger_ && debugger_->bound() == engine) debugger_->bind(*successor);
}

bool MessagingLink::pump() {
  deliverQueuedNotifications();
  return Parleyn::pump(Parleyn::kPumpAll);
}

void MessagingLink::wait(int32_t milliseconds) {
  // Only kMVWaitForever waits without end; another negative limit is taken as 0.
  const auto limit = milliseconds == kMVWaitForever
                         ? Parleyn::kForever
                         : std::chrono::milliseconds(std::max(milliseconds, 0));
  Parleyn::waitForMessages([] { return woken.exchange(false); }, limit);
}

void MessagingLink::wake() {
  woken = true;
  ParleynUtils::wakeWaiters();
}

}  // namespace MVScripting
