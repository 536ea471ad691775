#pragma once

#include <duktape.h>

#include <unordered_map>
#include <vector>

#include "platform/ktcore/ScriptObject.h"

namespace KtScript {

class Runtime;

// The script objects that C++ holds. Each has a slot in an array that the collector can see.
class Pins {
 public:
  explicit Pins(Runtime& runtime) : runtime_(runtime) {}

  void setUp();

  // The one ScriptObject for the object at `index`.
  KtCore::Ref<KtCore::ScriptObject> pin(duk_idx_t index);

  // Pushes undefined for an object of another engine, or of one that has ended.
  void push(const KtCore::ScriptObject& object);

  void invalidateAll();

 private:
  class Pinned;

  void unpin(Pinned& object);

  Runtime& runtime_;
  void* slots_ = nullptr;
  std::vector<duk_uarridx_t> freeSlots_;
  std::unordered_map<void*, Pinned*> pinned_;  // by heap pointer
};

}  // namespace KtScript
