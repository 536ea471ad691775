// The static members of Parleyn: the messaging system as hosts and scripts see it.

#include "messaging/Targets.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/context/ParleynThread.h"
#include "messaging/context/Setup.h"
#include "messaging/diagnostics/Diagnostics.h"
#include "messaging/registry/ParleynConnector.h"
#include "messaging/wire/MessageGlobals.h"

namespace KtObjects {
namespace {

using std::chrono::milliseconds;

constexpr int64_t kRefreshSeconds = 60;

std::atomic<int64_t> lastRefresh = 0;
std::atomic<bool> holdsLockAttributes = false;

ParleynContext* givenOrProcess(ParleynContext* context) {
  return context ? context : ParleynContext::processContext();
}

// Null rather than waiting for the set-up.
ParleynContext* readyContext() {
  return isSetupRunning() ? nullptr : ParleynContext::processContext();
}

void refreshWhenDue(ParleynConnector* connector) {
  const int64_t now = ParleynUtils::currentSeconds();
  if (!connector || std::abs(now - lastRefresh) < kRefreshSeconds) return;
  lastRefresh = now;
  connector->refresh(false);
}

bool hasAnyIncoming(const ParleynContext& context) {
  for (int i = 0; Parleyn* endpoint = context.getEndpoint(i); ++i) {
    if (endpoint->hasIncoming()) return true;
  }
  return false;
}

}  // namespace

bool Parleyn::initialize(const KoString& specifier, bool synchronous) {
  if (ParleynContext::current() || isSetupRunning()) return false;
  openSharedStream(specifier);
  ParleynConnector::createDefault(specifier);
  ParleynData::MessageGlobals::create();
  if (!holdsLockAttributes.exchange(true)) KoLock::initAttributes();
  return synchronous ? runSetup(specifier) : startSetupThread(specifier);
}

// Also clears away what a failed set-up has left.
bool Parleyn::terminate() {
  const bool wasRunning = getProcessContext();
  ParleynContext::setProcessContext(nullptr);
  forgetSetup();
  if (holdsLockAttributes.exchange(false)) KoLock::releaseAttributes();
  ParleynData::MessageGlobals::destroy();
  ParleynConnector::deleteDefault();
  deleteSharedStream();
  return wasRunning;
}

ParleynContext* Parleyn::getProcessContext() { return ParleynContext::processContext(); }

Parleyn* Parleyn::getMainEndpoint(ParleynContext* context) {
  context = givenOrProcess(context);
  return context ? context->getMainEndpoint() : nullptr;
}

Parleyn* Parleyn::find(std::string_view name, ParleynContext* context) {
  context = givenOrProcess(context);
  return context ? context->findEndpoint(name) : nullptr;
}

KoString Parleyn::getOwnSpecifier() {
  const ParleynContext* context = getProcessContext();
  return context ? context->getOwnSpecifier() : KoString();
}

bool Parleyn::pump(int flags, ParleynContext* context) {
  if (!context) context = readyContext();
  if (!context) return false;
  refreshWhenDue(context->getConnector());

  const bool isProcessContext = context == ParleynContext::current();
  context->getThread().setRow(Ping::kStatus, Ping::kPumping);
  bool dispatched = false;

  // After each handler, the endpoint is looked up anew: it, or all of messaging, may have ended.
  for (int i = 0; Parleyn* endpoint = context->getEndpoint(i);) {
    if ((flags & kPumpIncoming) && endpoint->processIncoming(kAnySerial, true)) {
      if (isProcessContext && context != ParleynContext::current()) return true;
      dispatched = true;
      continue;
    }
    if (flags & kPumpOutgoing) endpoint->sendQueued();
    ++i;
  }
  context->getThread().setRow(Ping::kStatus, Ping::kIdle);
  return dispatched;
}

void Parleyn::waitForMessages(const std::function<bool()>& done, milliseconds limit) {
  const ParleynContext* context = readyContext();
  if (context) context->getThread().noteWaiting();

  // Queues expire and are retried by the message thread, or else by regular pumps.
  if (!context || !context->getThread().running())
    limit = std::min(limit, ParleynUtils::kRecheckInterval);
  ParleynUtils::waitUntil([&] { return done() || (context && hasAnyIncoming(*context)); }, limit,
                          limit);
}

bool Parleyn::pumpUntil(const std::function<bool()>& done, milliseconds limit) {
  for (const ParleynUtils::Timer timer;;) {
    pump(kPumpAll);
    if (done()) return true;
    const milliseconds left = limit - milliseconds(static_cast<int64_t>(timer.elapsed()));
    if (left <= milliseconds::zero()) return false;
    waitForMessages(done, left);
  }
}

int Parleyn::getTargetCount() {
  ParleynConnector* connector = ParleynConnector::getDefault();
  return connector ? connector->getCount() : 0;
}

KoString Parleyn::getTargetAt(int index) {
  ParleynConnector* connector = ParleynConnector::getDefault();
  return connector ? connector->getAt(index) : KoString();
}

bool Parleyn::isRunning(const KoString& specifier) {
  waitForSetup();
  return isTargetRunning(Specifier(specifier, true));
}

KoString Parleyn::ping(const KoString& target, const KoString& question, int32_t waitSeconds,
                       const KoString& body) {
  const ParleynContext* context = getProcessContext();
  return context ? context->getThread().ping(Specifier(target, true), question, waitSeconds, body)
                 : KoString();
}

void Parleyn::diagnostics(KoString& out, bool formatted) {
  const ParleynContext* context = getProcessContext();
  out = context ? ParleynUtils::wholeTree(*context) : KoString();
  if (formatted) out = ParleynUtils::renderDiagnostics(out);
}

}  // namespace KtObjects
