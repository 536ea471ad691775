#pragma once

#include <duktape.h>

#include <set>
#include <unordered_map>
#include <vector>

#include "platform/ktcore/LiveObject.h"

namespace KtScript {

class Runtime;

// The live objects that one engine's scripts hold. Each is a Proxy that holds one reference and is
// cached for as long as the collector leaves it, so `===` works. Its target is an empty object, or
// a function for a class object, and serves as its key.
class Wrappers final : private KtCore::Listener {
 public:
  explicit Wrappers(Runtime& runtime) : runtime_(runtime) {}

  void setUp();

  void push(KtCore::LiveObject& object);
  KtCore::LiveObject* find(void* target) const;  // null for any other pointer
  std::vector<KtCore::Ref<KtCore::LiveObject>> getAll() const;

  // The function that calls the method `name` of its `this`. All classes share it.
  void pushMethod(const KtCore::String& name);
  const KtCore::String& getMethodName(void* function) const;

  // A destructor may run scripts, which the collector cannot bear. So the object of a collected
  // proxy waits for `releaseDropped`, which answers whether there was any.
  void drop(void* target);
  bool releaseDropped();

  // What a script stores in a live object can close a cycle that no collector sees, and must not
  // outlive the engine.
  void noteScriptWrite(KtCore::LiveObject& object, int32_t id);
  void undoScriptWrites();

  // Collects garbage, including the cycles through Collectable objects.
  void collectCycles();

 private:
  struct Written {
    KtCore::LiveObject* object = nullptr;
    std::set<int32_t> ids;
  };

  // How many Collectable objects get script values before their cycles are looked for.
  static constexpr size_t kLeastCollection = 1000;

  bool notify(KtCore::Message& message) override;
  void lendValuesToProxy(const Written& written);
  void takeValuesBack(const Written& written);

  Runtime& runtime_;
  void* handler_ = nullptr;
  std::unordered_map<void*, KtCore::Ref<KtCore::LiveObject>> objects_;  // by target
  std::unordered_map<const KtCore::LiveObject*, void*> proxies_;
  std::vector<KtCore::Ref<KtCore::LiveObject>> dropped_;
  std::unordered_map<KtCore::String, void*> methods_;
  std::unordered_map<void*, const KtCore::String*> methodNames_;
  std::unordered_map<const KtCore::Broadcaster*, Written> written_;
  size_t writesUntilCollection_ = kLeastCollection;
};

}  // namespace KtScript
