/*
 * Creates an engine's heap, guards the way into it, and ends it. C++ enters through `protect`,
 * which counts its nesting in `depth_`, turns throws into codes and clears the run's state when
 * the outermost call returns. A stop is a code with the depth it reaches out to: `shouldStop`
 * answers true, and so keeps throwing, until the `protect` call at that depth has ended. A
 * shutdown asked for during a run waits until that run has unwound.
 */
#include "platform/ktscript/duktape/Runtime.h"

#include <new>

#include "platform/ktcore/Context.h"
#include "platform/ktcore/ScopeGuard.h"
#include "platform/ktcore/Time.h"
#include "platform/ktscript/DebugAPI.h"
#include "platform/ktscript/Debugger.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/duktape/Exceptions.h"
#include "platform/ktscript/duktape/GlobalObject.h"
#include "platform/ktscript/duktape/Pins.h"
#include "platform/ktscript/duktape/Traps.h"
#include "platform/ktscript/duktape/Wrappers.h"

namespace KtScript {

using namespace KtCore;

namespace {

// Stack slots that a protected body may use without asking.
constexpr duk_idx_t kWorkingSlots = 16;

constexpr const char* kKeptObjectsKey = "kept";

// The context callback may poll a port, which is dear when every instruction asks.
constexpr int64_t kCallbackInterval = 2000;  // microseconds

}  // namespace

// The heap is created last because its hooks forward to the members before it.
Runtime::Runtime(Engine& engine)
    : engine_(engine),
      wrappers_(std::make_unique<Wrappers>(*this)),
      pins_(std::make_unique<Pins>(*this)),
      debug_(std::make_unique<DebugAPI>(*this)),
      global_(makeRef<GlobalObject>(*this)),
      context_(Duktape::createHeap(*this)) {
  const auto setUp = [](duk_context* context, void*) { of(context).setUpHeap(); };
  // `callSafely` rather than `protect`, so that set-up does not count as a run. The destructor
  // does not run when a constructor throws, so the heap is destroyed by hand; a null one is
  // ignored.
  if (context_ && callSafely(setUp, nullptr).code == kOk) return;
  duk_destroy_heap(context_);
  throw std::bad_alloc();
}

Runtime::~Runtime() = default;

// The array of kept objects must come before `pins_->setUp`, which calls `keepForever`.
void Runtime::setUpHeap() {
  duk_push_heap_stash(context_);
  duk_push_bare_array(context_);
  duk_put_prop_string(context_, -2, kKeptObjectsKey);
  duk_push_global_object(context_);
  scriptGlobal_ = duk_get_heapptr(context_, -1);

  watchThrows(context_);
  // Through it a script could start coroutines, or run code inside the collector.
  duk_del_prop_string(context_, -1, "Duktape");

  pins_->setUp();
  wrappers_->setUp();
  global_->setUp();
}

void* Runtime::keepForever() {
  duk_push_heap_stash(context_);
  duk_get_prop_string(context_, -1, kKeptObjectsKey);
  duk_dup(context_, -3);
  // Appends at the current length; the object itself stays on the stack for the caller to pop.
  duk_put_prop_index(context_, -2, static_cast<duk_uarridx_t>(duk_get_length(context_, -2)));
  duk_pop_2(context_);
  return duk_get_heapptr(context_, -1);
}

Code Runtime::protect(Error* errors, Callback callback, void* data) {
  ErrorInfo failure = {.code = kCannotExecute};
  if (!hasEnded()) {
    // Holds the engine, and with it this object, to the end of the block.
    const Engine::Scope current(engine_);
    {
      const ScopedValue depth(depth_, depth_ + 1);
      if (depth_ == 1) {
        runNumber_ = ++runsStarted_;
        // Otherwise the first instructions would pass before Duktape's counter next asks.
        if (wantsEveryInstruction()) Duktape::interruptNow(context_);
      }
      failure = callSafely(callback, data);
      // A stop outranks the callback's own outcome, even success. Only the position of what was
      // thrown is kept.
      if (stopCode_ != kOk)
        failure = {.code = stopCode_, .file = failure.file, .line = failure.line};
      // If a stop reaches depth 2 while depth 3 runs, the call at 3 ends and leaves the stop
      // standing, the call at 2 ends and clears it, and the script at depth 1 goes on.
      if (depth_ <= stoppedDepth_) {
        stopCode_ = kOk;
        stoppedDepth_ = 1;
      }
      // `proxyFreed` runs inside the collector, where the heap is out of bounds, so the actual
      // release waits until here.
      wrappers_->releaseDropped();
    }
    if (depth_ == 0) {
      runNumber_ = 0;
      // Cleared again, since a stop asked for during the release above would otherwise hit the
      // next run.
      stopCode_ = kOk;
      deadline_ = 0;
      debug_->runEnded();
    }
    // At an inner depth this only repeats the stop; at depth 0 it ends the engine.
    if (endWhenIdle_) shutdown();
  }
  if (failure.code != kOk && errors) errors->push(failure);
  return failure.code;
}

ErrorInfo Runtime::callSafely(Callback callback, void* data) {
  struct Call {
    Callback callback;
    void* data;
  } call{callback, data};
  const auto run = [](duk_context* context, void* pending) -> duk_ret_t {
    static_cast<Call*>(pending)->callback(context, static_cast<Call*>(pending)->data);
    return 0;
  };

  if (!duk_check_stack(context_, kWorkingSlots)) return {.code = kOutOfMemory};
  // One result is asked for, so success leaves undefined and failure the thrown value. Either way
  // a single pop restores the stack.
  const bool succeeded = duk_safe_call(context_, run, &call, 0, 1) == DUK_EXEC_SUCCESS;
  ErrorInfo failure = succeeded ? ErrorInfo() : describeThrown(context_);
  duk_pop(context_);
  return failure;
}

void Runtime::stop(Code code) { stopAt(code, 1); }

void Runtime::stopAt(Code code, int depth) {
  // A stop already under way holds, unless this one reaches further out.
  if (depth_ == 0 || (stopCode_ != kOk && stoppedDepth_ <= depth)) return;
  stopCode_ = code;
  stoppedDepth_ = depth;
  Duktape::interruptNow(context_);
}

int64_t Runtime::deadlineIn(int32_t milliseconds) { return Time::getTicks() + milliseconds; }

void Runtime::setTimeLimit(int32_t milliseconds) {
  deadline_ = milliseconds > 0 ? deadlineIn(milliseconds) : 0;
  limitedDepth_ = 1;
}

bool Runtime::shouldStop() {
  if (stopCode_ != kOk) return true;
  // The debugger may stop the script from here, hence the second look at `stopCode_`. The first
  // keeps it from being asked while a stop unwinds.
  debug_->atInstruction();
  if (stopCode_ != kOk) return true;
  // The deadline is checked before the throttle, so it holds to the instruction even while
  // stepping.
  if (deadline_ != 0 && Time::getTicks() >= deadline_) stopAt(kAborted, limitedDepth_);
  if (!mayAskCallback()) return stopCode_ != kOk;

  Debugger* debugger = engine_.getDebugger();
  if (debugger && engine_.getDebugLevel() > 0) {
    const Code code = catchErrors(nullptr, [&] {
      debugger->poll();
      return kOk;
    });
    ignoreCode(code, "the script goes on whatever the debugger made of the poll");
  }
  // A copy, since the callback may replace itself.
  const Context::Callback mayGoOn = Context::get().getCallback();
  // An error in the callback counts as a refusal, and either ends the whole run, not just the
  // innermost call.
  if (mayGoOn && catchErrors(nullptr, [&] { return mayGoOn() ? kOk : kAborted; }) != kOk) {
    stop(kAborted);
  }
  return stopCode_ != kOk;
}

bool Runtime::mayAskCallback() {
  if (!wantsEveryInstruction()) return true;
  const int64_t now = Time::getHiResTimer();
  // After a callback at 10000, an ask at 11500 is turned down and one at 12000 goes through.
  if (now - lastCallback_ < kCallbackInterval) return false;
  lastCallback_ = now;
  return true;
}

bool Runtime::wantsEveryInstruction() { return debug_->wantsEveryInstruction(); }

void Runtime::debuggerStatement() { debug_->atDebuggerStatement(); }

void Runtime::thrown(bool uncaught) {
  // The throw that carries out a stop is not an error of the script, so the debugger does not hear
  // of it.
  if (stopCode_ == kOk) debug_->atThrow(uncaught);
}

void Runtime::callingUncallable() { Traps::offerGlobalCall(*this); }

std::optional<bool> Runtime::compareLoosely() { return Traps::compareLoosely(*this); }

void Runtime::proxyFreed(void* target) { wrappers_->drop(target); }

void Runtime::collectGarbage() {
  // Releasing a live object can let go of script objects, which hold further live objects.
  bool releasedAny = true;
  // Ends when a round releases nothing, or when `protect` fails before `releasedAny` is set. A
  // release may also end the engine, hence `hasEnded`.
  while (releasedAny && !hasEnded()) {
    releasedAny = false;
    const Code code = protect(nullptr, [&](duk_context*) {
      wrappers_->collectCycles();
      releasedAny = wrappers_->releaseDropped();
    });
    ignoreCode(code, "what cannot be collected now is collected later");
  }
}

void Runtime::shutdown() {
  // Handlers of the broadcast in `end` may run scripts or call this again, and must not start a
  // second ending.
  if (isEnding_) return;
  if (depth_ > 0) {
    endWhenIdle_ = true;
    stop(kStopped);
    return;
  }
  isEnding_ = true;
  end();
}

void Runtime::end() {
  const Engine::Scope current(engine_);
  // Sent first, while the heap still works and handlers can use it.
  engine_.broadcast(kEngineShuttingDown);
  wrappers_->undoScriptWrites();
  global_->invalidate();
  pins_->invalidateAll();
  // `context_` is null before destruction begins, so `protect` refuses from then on. Proxies freed
  // on the way are dropped, which is why the last release follows.
  duk_destroy_heap(std::exchange(context_, nullptr));
  wrappers_->releaseDropped();
}

}  // namespace KtScript
