/*
 * Keeps live objects and their proxies findable from each other, and remembers which members
 * scripts have written. `push` fills the two proxy tables and `drop` empties them together, while
 * the object's reference moves to a waiting list. The noted writes serve twice: they decide when
 * and for which objects cycles are collected, and they are deleted again by `undoScriptWrites`.
 * `setUp` must run before the first `push`, which needs the shared handler.
 */
#include "platform/ktscript/duktape/Wrappers.h"

#include <algorithm>

#include "platform/ktscript/Collectable.h"
#include "platform/ktscript/duktape/Runtime.h"
#include "platform/ktscript/duktape/Traps.h"

namespace KtScript {

using namespace KtCore;

namespace {

constexpr const char* kLentValues = DUK_HIDDEN_SYMBOL("lent");

bool isCollectable(const LiveObject& object) { return dynamic_cast<const Collectable*>(&object); }

}  // namespace

void Wrappers::setUp() {
  Traps::pushHandler(runtime_.context());
  handler_ = runtime_.keepForever();
  duk_pop(runtime_.context());
}

void Wrappers::push(LiveObject& object) {
  duk_context* context = runtime_.context();
  if (const auto cached = proxies_.find(&object); cached != proxies_.end()) {
    // The table does not keep the proxy alive, so its pointer is good only because `drop` removes
    // the entry of a collected one.
    duk_push_heapptr(context, cached->second);
    return;
  }

  // By the rules of the language, a proxy can be called or constructed only if its target can.
  if (object.isFactory()) {
    // Never called: the handler traps calls.
    duk_push_c_function(
        context, [](duk_context*) -> duk_ret_t { return 0; }, 0);
  } else {
    duk_push_bare_object(context);
  }
  // Taken now because `duk_push_proxy` replaces target and handler with the proxy.
  void* target = duk_get_heapptr(context, -1);
  duk_push_heapptr(context, handler_);
  duk_push_proxy(context, 0);
  objects_[target] = &object;
  proxies_[&object] = duk_get_heapptr(context, -1);
}

LiveObject* Wrappers::find(void* target) const {
  if (!target) return nullptr;
  const auto found = objects_.find(target);
  return found == objects_.end() ? nullptr : found->second.get();
}

std::vector<Ref<LiveObject>> Wrappers::getAll() const {
  std::vector<Ref<LiveObject>> all;
  for (const auto& [target, object] : objects_) all.push_back(object);
  return all;
}

void Wrappers::pushMethod(const String& name) {
  if (const auto cached = methods_.find(name); cached != methods_.end()) {
    duk_push_heapptr(runtime_.context(), cached->second);
    return;
  }
  duk_push_c_function(runtime_.context(), Traps::callMethod, DUK_VARARGS);
  // The name's address may be stored since elements of an unordered_map do not move when it grows.
  // `keepForever` keeps the function's pointer from going stale.
  const auto& [storedName, function] = *methods_.emplace(name, runtime_.keepForever()).first;
  methodNames_[function] = &storedName;
}

const String& Wrappers::getMethodName(void* function) const { return *methodNames_.at(function); }

void Wrappers::drop(void* target) {
  auto entry = objects_.extract(target);
  if (!entry) return;
  // Done while `entry` still holds the reference, which supplies the key.
  proxies_.erase(entry.mapped().get());
  dropped_.push_back(std::move(entry.mapped()));
}

bool Wrappers::releaseDropped() {
  const bool any = !dropped_.empty();
  while (!dropped_.empty()) {
    // Taken off the list before it is destroyed at the end of the round, so a destructor that
    // causes more drops finds the list in order, and the loop releases those too.
    const Ref<LiveObject> released = std::move(dropped_.back());
    dropped_.pop_back();
  }
  return any;
}

void Wrappers::noteScriptWrite(LiveObject& object, int32_t id) {
  // Only the first noted write to a Collectable object counts. The collection must come before the
  // reference below is taken, as it can erase entries.
  if (!written_.contains(&object) && isCollectable(object) && --writesUntilCollection_ == 0)
    collectCycles();
  Written& written = written_[&object];
  if (!written.object) object.addListener(*this, kObjectDeleted);
  written.object = &object;
  written.ids.insert(id);
}

void Wrappers::undoScriptWrites() {
  while (!written_.empty()) {
    // Extracted first, since deleting members can run code that changes the table. The Ref keeps
    // the object alive until its last member is done.
    const Written written = std::move(written_.extract(written_.begin()).mapped());
    const Ref object = written.object;
    object->removeListener(*this);
    for (const int32_t id : written.ids)
      ignoreCode(object->deleteID(id), "a member that is gone already needs no deleting");
  }
}

// The collector takes whatever C++ holds for reachable. So for one collection, the values of the
// objects that nothing but a proxy holds are held by that proxy instead.
void Wrappers::collectCycles() {
  std::vector<std::pair<Ref<LiveObject>, Written>> lenders;
  for (const auto& [source, written] : written_) {
    LiveObject* object = written.object;
    // A count of 1 is the reference held for the proxy itself. `lenders` then adds its own, so
    // that no object dies during the collection.
    if (object->getRefCount() == 1 && proxies_.contains(object) && isCollectable(*object) &&
        !object->isFactory())
      lenders.emplace_back(object, written);
  }
  // With 5000 noted objects and 1200 lenders this gives 3800; each lender whose proxy survives
  // adds one more in `takeValuesBack`.
  writesUntilCollection_ = std::max(kLeastCollection, written_.size() - lenders.size());

  for (const auto& [object, written] : lenders) lendValuesToProxy(written);
  duk_gc(runtime_.context(), 0);
  for (const auto& [object, written] : lenders) takeValuesBack(written);
}

void Wrappers::lendValuesToProxy(const Written& written) {
  if (!proxies_.contains(written.object)) return;
  duk_context* context = runtime_.context();
  push(*written.object);
  duk_push_bare_object(context);
  for (const int32_t id : written.ids) {
    Variant value;
    ignoreCode(written.object->get(id, value, nullptr), "a value that cannot be read is not lent");
    if (value.getFaldraEngine() != &runtime_.engine()) continue;
    runtime_.push(value);
    duk_put_prop_index(context, -2, id);
    // Emptied so that the proxy is the only holder of the value that the collector sees.
    ignoreCode(written.object->put(id, {}, nullptr),
               "a value that stays is only held a while longer");
  }
  duk_put_prop_string(context, -2, kLentValues);
  duk_pop(context);
}

void Wrappers::takeValuesBack(const Written& written) {
  // A collected proxy took its lent values along, so there is nothing to give back.
  if (!proxies_.contains(written.object)) return;
  ++writesUntilCollection_;  // so that the work stays in proportion to the writes
  duk_context* context = runtime_.context();
  push(*written.object);
  if (duk_get_prop_string(context, -1, kLentValues)) {
    for (const int32_t id : written.ids) {
      if (duk_get_prop_index(context, -1, id))
        ignoreCode(written.object->put(id, runtime_.toVariant(-1), nullptr),
                   "the object took this value before");
      // Needed in both cases: for an ID that was not lent, undefined has been pushed.
      duk_pop(context);
    }
    duk_del_prop_string(context, -2, kLentValues);
  }
  duk_pop_2(context);
}

// Forgets a deleted object, whose address may later belong to another.
bool Wrappers::notify(Message& message) { return written_.erase(message.getSource()) > 0; }

}  // namespace KtScript
