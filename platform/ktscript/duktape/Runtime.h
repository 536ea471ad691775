#pragma once

#include <memory>

#include "platform/ktcore/LiveObject.h"
#include "platform/ktcore/ScopeGuard.h"
#include "platform/ktscript/duktape/Internals.h"

namespace KtScript {

class DebugAPI;
class Engine;
class GlobalObject;
class Pins;
class Wrappers;

// One engine's Duktape heap, and the conversion of values to and from it.
//
// A script error is a C++ exception of Duktape's own, which must neither be swallowed by nor pass
// through foreign code. So C++ enters the heap only through `protect`, and code that runs inside
// calls out only through KtCore::catchErrors.
class Runtime final : private Duktape::Hooks {
 public:
  // Throws std::bad_alloc.
  explicit Runtime(Engine& engine);
  ~Runtime();

  static Runtime& of(duk_context* context) {
    return static_cast<Runtime&>(Duktape::getHooks(context));
  }

  Engine& engine() const { return engine_; }
  duk_context* context() const { return context_; }
  Wrappers& wrappers() const { return *wrappers_; }
  GlobalObject& global() const { return *global_; }
  DebugAPI& debug() const { return *debug_; }

  bool hasEnded() const { return context_ == nullptr; }

  // Runs `body(context)` with the engine current, and drops what it leaves on the stack.
  // Answers the code of whatever it threw, which also goes to `errors`.
  template <class Body>
  KtCore::Code protect(KtCore::Error* errors, Body body) {
    return protect(
        errors, [](duk_context* context, void* data) { (*static_cast<Body*>(data))(context); },
        &body);
  }

  // As `protect`, inside a run, with a time limit of its own (none for 0): when `milliseconds` have
  // passed, this call alone ends with kAborted. The run's own limit holds again afterwards.
  template <class Body>
  KtCore::Code protectWithin(int32_t milliseconds, KtCore::Error* errors, Body body) {
    const KtCore::ScopedValue deadline(deadline_,
                                       milliseconds > 0 ? deadlineIn(milliseconds) : deadline_);
    const KtCore::ScopedValue limited(limitedDepth_, milliseconds > 0 ? depth_ + 1 : limitedDepth_);
    return protect(errors, body);
  }

  // These run inside `protect` or a native function, and may throw.
  void push(const KtCore::Variant& value);
  void pushArguments(const KtCore::Array& args);
  KtCore::Variant toVariant(duk_idx_t index);
  KtCore::Array toArguments(duk_idx_t count);  // from the bottom of the stack

  // Keeps the object on top of the stack alive as long as the heap, and answers its address.
  void* keepForever();

  // Ends the outermost run with kAborted once `milliseconds` have passed; 0 for no limit.
  void setTimeLimit(int32_t milliseconds);

  // True while a script runs.
  bool isRunning() const { return depth_ > 0; }

  // Counts the outermost runs from 1; 0 while none is under way.
  uint64_t runNumber() const { return runNumber_; }

  // See Engine.
  void stop(KtCore::Code code);
  void collectGarbage();
  void shutdown();

 private:
  using Callback = void (*)(duk_context*, void*);

  bool shouldStop() override;
  bool wantsEveryInstruction() override;
  void debuggerStatement() override;
  void thrown(bool uncaught) override;
  bool mayAskCallback();
  void callingUncallable() override;
  std::optional<bool> compareLoosely() override;
  void proxyFreed(void* target) override;

  KtCore::Code protect(KtCore::Error* errors, Callback callback, void* data);
  static int64_t deadlineIn(int32_t milliseconds);
  // Ends the calls of `protect` from `depth` inwards.
  void stopAt(KtCore::Code code, int depth);
  KtCore::ErrorInfo callSafely(Callback callback, void* data);
  void setUpHeap();
  void pushArray(const KtCore::Array& array);
  void pushPoint(const KtCore::Point& point);
  void end();

  Engine& engine_;
  std::unique_ptr<Wrappers> wrappers_;
  std::unique_ptr<Pins> pins_;
  std::unique_ptr<DebugAPI> debug_;
  KtCore::Ref<GlobalObject> global_;
  duk_context* context_ = nullptr;
  void* scriptGlobal_ = nullptr;

  int depth_ = 0;  // of `protect`
  uint64_t runNumber_ = 0;
  uint64_t runsStarted_ = 0;
  int64_t deadline_ = 0;      // in ticks; 0 for none
  int limitedDepth_ = 1;      // the depth of `protect` that the deadline ends
  int stoppedDepth_ = 1;      // the depth of `protect` that the stop ends
  int64_t lastCallback_ = 0;  // in microseconds
  KtCore::Code stopCode_ = KtCore::kOk;
  bool endWhenIdle_ = false;
  bool isEnding_ = false;
};

}  // namespace KtScript
