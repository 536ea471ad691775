#pragma once

#include <duktape.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ktscript/duktape/Frames.h"

// All that the engine needs of Duktape beyond its public interface.
namespace KtScript::Duktape {

// What a heap calls back. It is the heap's user data.
class Hooks {
 public:
  // Called every so many instructions, or before each one while `wantsEveryInstruction` holds.
  // True throws, and goes on throwing as long as it is true.
  virtual bool shouldStop() = 0;
  virtual bool wantsEveryInstruction() = 0;

  // A `debugger` statement has run. Must not throw.
  virtual void debuggerStatement() = 0;

  // A value, on top of the stack, is about to be thrown; `uncaught` when no script catches it.
  // Must not throw.
  virtual void thrown(bool uncaught) = 0;

  // A script calls a global variable, or a property of the global object, whose value is not
  // callable. The value, the call's `this` and the name are on top of the stack, and the value may
  // be replaced by a function, which is then called instead. May throw.
  virtual void callingUncallable() = 0;

  // `==` with a proxy on either side; the operands are on top of the stack, and it may throw.
  // Empty leaves the answer to the language.
  virtual std::optional<bool> compareLoosely() = 0;

  // Called from inside the collector, so it must not touch the heap.
  virtual void proxyFreed(void* target) = 0;

 protected:
  ~Hooks() = default;
};

// Null when memory is exhausted.
duk_context* createHeap(Hooks& hooks);
Hooks& getHooks(duk_context* context);

// The heap pointer of a proxy's target; null for any other value.
void* getProxyTarget(duk_context* context, duk_idx_t index);

// "Object", "Array", "Function", "Date" and so on, of an object.
const char* getClassName(duk_context* context, duk_idx_t index);

// Makes the next instruction ask `shouldStop`.
void interruptNow(duk_context* context);

// While it lives, scripts that run from inside `shouldStop`, as those that a debugger runs at a
// break there, ask `shouldStop` as other scripts do. Duktape would leave them unchecked, so that
// nothing could end one that never returns.
class NestedInterrupts {
 public:
  explicit NestedInterrupts(duk_context* context);
  ~NestedInterrupts();
  NestedInterrupts(const NestedInterrupts&) = delete;
  NestedInterrupts& operator=(const NestedInterrupts&) = delete;

 private:
  duk_context* const context_;
  const bool wasInterrupting_;
};

// The activations of script functions, innermost first. The innermost has the line that runs next,
// or with `hasRun` the line of the instruction that has just run; the others the line of their
// call.
std::vector<Frame> getFrames(duk_context* context, bool hasRun);

// Where the innermost activation is, for each instruction.
Position getPosition(duk_context* context, const void* previousActivation);

// Evaluates the string on top of the stack as if it were written in the activation's function, and
// replaces it by the result. May throw.
void evaluateIn(duk_context* context, const void* activation);

// Pushes a plain object with a copy of the activation's variables. May throw.
void pushVariables(duk_context* context, const void* activation);

}  // namespace KtScript::Duktape
