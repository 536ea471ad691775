#pragma once

#include <duktape.h>

#include <optional>

// All that the engine needs of Duktape beyond its public interface.
namespace KtScript::Duktape {

// What a heap calls back. It is the heap's user data.
class Hooks {
 public:
  // Called every so many instructions. True throws, and goes on throwing as long as it is true.
  virtual bool shouldStop() = 0;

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

}  // namespace KtScript::Duktape
