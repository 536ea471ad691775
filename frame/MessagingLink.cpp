#include "frame/MessagingLink.h"

#include <morvane/morvane.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "frame/LifeCycle.h"
#include "frame/MVIDEBackend.h"
#include "frame/Shielded.h"
#include "messaging/Clock.h"
#include "messaging/script/ScriptMsgHandlers.h"
#include "platform/carbon/Events.h"
#include "scripting/objects/NotifyCallback.h"

namespace MVScripting {
namespace {

using KtObjects::Parleyn;
using FaldraHandler = KtObjects::ParleynLiveObject::FaldraHandler;

constexpr char kEvaluateMessages[] = "Parleyn.onReceive = function (pn) { return eval (pn.body); }";

std::atomic<bool> woken = false;

// As often as a host that serves windows in turns with messages pumps.
constexpr EventTimerInterval kPumpInterval = 0.02;

// A timer does not fire while it runs, but a message may show a dialog, whose loop would then
// answer no messages: a timer of the same kind pumps in the loops that this pump runs.
void pumpInEventLoop(EventLoopTimerRef, void*) {
  EventLoopTimerRef inner = nullptr;
  InstallEventLoopTimer(GetMainEventLoop(), kPumpInterval, kPumpInterval, pumpInEventLoop, nullptr,
                        &inner);
  shielded(MessagingLink::poll);
  RemoveEventLoopTimer(inner);
}

}  // namespace

MessagingLink::MessagingLink() {
  KtObjects::ParleynLiveObjectFactory::registerFactory();
  KtObjects::ParleynLiveObject::setPumpHook(deliverQueuedNotifications);
}

MessagingLink::~MessagingLink() {
  closeEndpoint();
  Parleyn::terminate();
}

void MessagingLink::closeEndpoint() {
  if (pumpTimer_) RemoveEventLoopTimer(std::exchange(pumpTimer_, nullptr));
  debugger_.reset();
  endpoint_.reset();
}

void MessagingLink::connect(KtScript::Engine& engine) {
  if (!endpoint_) {
    Parleyn::initialize(kSpecifier, false);
    endpoint_ =
        std::make_unique<Parleyn>(kSpecifier, std::make_shared<FaldraHandler>(&engine), true);
    served_ = &engine;
    InstallEventLoopTimer(GetMainEventLoop(), kPumpInterval, kPumpInterval, pumpInEventLoop,
                          nullptr, &pumpTimer_);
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
  if (!successor) return closeEndpoint();
  if (served_ == engine) pointAt(*successor);
  if (debugger_ && debugger_->bound() == engine) debugger_->bind(*successor);
}

bool MessagingLink::poll() { return LifeCycle::get().hasRunningHandle() && pump(); }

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
