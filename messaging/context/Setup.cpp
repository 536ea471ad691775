#include "messaging/context/Setup.h"

#include "messaging/Specifier.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/context/ParleynThread.h"
#include "messaging/launch/LaunchParams.h"
#include "platform/corefoundation/CFRunLoop.h"
#include "platform/locking/Mutex.h"

namespace KtObjects {
namespace {

using ParleynUtils::currentMilliseconds;
using Specifier = Parleyn::Specifier;

class ParleynSetupThread;

std::atomic<bool> begun = false;
std::atomic<bool> threadRunning = false;
std::atomic<bool> awaited = true;  // nothing is left for waitForSetup to do

locking::Mutex threadMutex;  // held while the thread is started or joined
// Owned; see ParleynContext.cpp for why not by a type.
ParleynSetupThread* setupThread GUARDED_BY(threadMutex) = nullptr;

// In milliseconds since 1970; 0 for not yet.
std::atomic<double> startTime = 0;
std::atomic<double> endTime = 0;
std::atomic<double> firstWaitTime = 0;

// Tells how much an asynchronous set-up has saved the application.
void recordSetupTime() {
  const ParleynContext* context = ParleynContext::current();
  if (!context || endTime == 0) return;
  KoString text = concat("thread=", endTime - startTime, "ms, ");
  if (firstWaitTime == 0) {
    text += "(synchronous setup)";
  } else if (firstWaitTime < endTime) {
    text += concat("lost=", endTime - firstWaitTime, "ms");
  } else {
    text += concat("left=", firstWaitTime - endTime, "ms");
  }
  context->getThread().setRow(Ping::kSetupTime, text);
}

// A launcher may have started this process under another name, or as a certain instance.
Specifier nameAsLaunched(Specifier specifier, const KoString& parameters) {
  const std::vector<KoString> words = splitLaunchParams(parameters);
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] == LaunchOption::kSpecifier) return Specifier(words[i + 1]);
    if (words[i] == LaunchOption::kInstance) {
      specifier.setInstance(words[i + 1]);
      break;
    }
  }
  return specifier;
}

bool setUp(const KoString& specifier) {
  const Specifier resolved(specifier, true);
  KoString parameters;
  if (resolved.empty() || !readLaunchParams(specifier, parameters)) return false;

  auto context = std::make_unique<ParleynContext>(nameAsLaunched(resolved, parameters));
  context->getThread().setRow(Ping::kLaunchParams, parameters);
  ParleynContext::setProcessContext(std::move(context));
  return true;
}

bool setUpTimed(const KoString& specifier) {
  startTime = currentMilliseconds();
  const bool succeeded = setUp(specifier);
  endTime = currentMilliseconds();
  recordSetupTime();
  return succeeded;
}

class ParleynSetupThread final : public Thread {
 public:
  explicit ParleynSetupThread(const KoString& specifier) : specifier_(specifier) {}

 private:
  void run() override { setUpTimed(specifier_); }

  void onExit() override {
    threadRunning = false;
    CFRunLoopWakeUp(kCFRunLoopStandbyMode);  // the message thread has been holding back
  }

  const KoString specifier_;
};

}  // namespace

bool runSetup(const KoString& specifier) {
  if (begun.exchange(true)) return false;
  const bool succeeded = setUpTimed(specifier);
  awaited = false;
  return succeeded;
}

bool startSetupThread(const KoString& specifier) {
  if (begun.exchange(true)) return false;
  locking::MutexLock lock(threadMutex);
  awaited = false;
  threadRunning = true;
  setupThread = new ParleynSetupThread(specifier);
  if (setupThread->start() == 0) return true;
  threadRunning = false;
  return false;
}

bool isSetupRunning() { return threadRunning; }

void waitForSetup() {
  if (awaited) return;
  locking::MutexLock lock(threadMutex);
  if (awaited) return;
  firstWaitTime = currentMilliseconds();
  if (const std::unique_ptr<Thread> thread{std::exchange(setupThread, nullptr)}) thread->join();
  recordSetupTime();
  awaited = true;
}

void forgetSetup() {
  waitForSetup();
  startTime = endTime = firstWaitTime = 0;
  begun = false;
}

}  // namespace KtObjects
