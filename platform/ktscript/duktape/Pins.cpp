/*
 * Keeps script objects that C++ refers to reachable by the collector, storing each in an element
 * of one array that lives as long as the heap. `pin` hands out one counted wrapper for each heap
 * address, and the wrapper's destructor gives the slot back through `unpin`. What a wrapper does
 * with its object runs inside `Runtime::protect`, so script errors come back as codes. `setUp`
 * must run before the first `pin`, and `invalidateAll` before the heap goes: wrappers may outlive
 * it, but then answer kInvalidObject.
 */
#include "platform/ktscript/duktape/Pins.h"

#include <algorithm>
#include <limits>

#include "platform/ktscript/duktape/Runtime.h"
#include "platform/ktscript/duktape/Strings.h"

namespace KtScript {

using namespace KtCore;

class Pins::Pinned final : public ScriptObject {
 public:
  Pinned(Pins& pins, void* address, duk_uarridx_t slot, String className)
      : pins_(&pins), address_(address), slot_(slot), className_(std::move(className)) {}

  // After `invalidateAll` there is no map or heap to go back to, and `pins_` is null.
  ~Pinned() override {
    if (pins_) pins_->unpin(*this);
  }

  Engine* getEngine() const override { return pins_ ? &pins_->runtime_.engine() : nullptr; }
  const String& getClassName() const override { return className_; }

  String toString() const override {
    String text = String::print("[object %ls]", className_);
    // `text` is assigned only once the conversion has succeeded, so a script's `toString` that
    // throws leaves "[object Date]", say, in place.
    ignoreCode(
        withObject(nullptr, [&](duk_context* context) { text = Duktape::toString(context, -1); }),
        "the class's own text stands in");
    return text;
  }

  double toNumber() const override {
    double number = std::numeric_limits<double>::quiet_NaN();
    ignoreCode(
        withObject(nullptr, [&](duk_context* context) { number = duk_to_number(context, -1); }),
        "NaN stands in");
    return number;
  }

  std::optional<Array> getElements() const override {
    if (className_ != u"Array") return std::nullopt;
    Array elements;
    const Code code = withObject(nullptr, [&](duk_context* context) {
      // Only indices that exist are visited, so the length is taken separately to keep holes at
      // the end: `[1,,3,,]` sets elements 0 and 2, then the length 4.
      const duk_size_t length = duk_get_length(context, -1);
      forEachProperty(context, DUK_ENUM_ARRAY_INDICES_ONLY, [&](Variant value) {
        elements.set(duk_to_int(context, -2), std::move(value));
      });
      elements.setLength(static_cast<int32_t>(std::min<duk_size_t>(length, INT32_MAX)));
    });
    return code == kOk ? std::optional(std::move(elements)) : std::nullopt;
  }

  std::optional<PropertyList> getProperties() const override {
    PropertyList properties;
    const Code code = withObject(nullptr, [&](duk_context* context) {
      // Without flags the enumeration follows `for...in`, inherited properties included. One
      // getter that throws loses the whole list, not just its own entry.
      forEachProperty(context, 0, [&](Variant value) {
        properties.emplace_back(Duktape::toString(context, -2), std::move(value));
      });
    });
    return code == kOk ? std::optional(std::move(properties)) : std::nullopt;
  }

  Code call(const Variant& thisValue, const Array& args, Variant& result,
            Error* errors) const override {
    return withObject(errors, [&](duk_context* context) {
      Runtime& runtime = Runtime::of(context);
      // `duk_call_method` wants the function, then `this`, then the arguments, and replaces them
      // all by the result. `result` stays untouched when the call throws.
      runtime.push(thisValue);
      runtime.pushArguments(args);
      duk_call_method(context, args.length());
      result = runtime.toVariant(-1);
    });
  }

 private:
  friend class Pins;

  // Runs `body` with the object on top of the stack.
  template <class Body>
  Code withObject(Error* errors, Body body) const {
    if (!pins_) return kInvalidObject;
    return pins_->runtime_.protect(errors, [&](duk_context* context) {
      duk_push_heapptr(context, address_);
      body(context);
    });
  }

  // While `visit` runs, the key is second from the top of the stack.
  template <class Visitor>
  static void forEachProperty(duk_context* context, duk_uint_t flags, Visitor visit) {
    // The enumerator stays on top between rounds, so `visit` must leave the stack at the height it
    // found. Here the enumerator itself is left behind, for `protect` to drop.
    duk_enum(context, -1, flags);
    while (duk_next(context, -1, true)) {
      visit(Runtime::of(context).toVariant(-1));
      duk_pop_2(context);
    }
  }

  Pins* pins_;  // null once the engine has ended
  void* const address_;
  const duk_uarridx_t slot_;
  const String className_;
};

void Pins::setUp() {
  // A bare array has no prototype, so nothing that scripts do to Array.prototype can interfere
  // with the slots.
  duk_push_bare_array(runtime_.context());
  slots_ = runtime_.keepForever();
  duk_pop(runtime_.context());
}

Ref<ScriptObject> Pins::pin(duk_idx_t index) {
  duk_context* context = runtime_.context();
  void* address = duk_require_heapptr(context, index);
  // Answering the known wrapper keeps identity: the same script object gives the same ScriptObject
  // as long as C++ holds it.
  if (const auto known = pinned_.find(address); known != pinned_.end()) return known->second;

  // With no free slot, the slots in use are exactly 0 to size - 1. Three pinned objects hold 0, 1
  // and 2, so the next gets 3; if the one in 1 goes first, the next gets 1.
  const auto slot =
      freeSlots_.empty() ? static_cast<duk_uarridx_t>(pinned_.size()) : freeSlots_.back();
  String className = Duktape::getClassName(context, index);
  duk_push_heapptr(context, slots_);
  duk_push_heapptr(context, address);
  duk_put_prop_index(context, -2, slot);
  duk_pop(context);
  // The slot leaves the free list only after the store, which may throw; until then nothing has
  // changed on the C++ side.
  if (!freeSlots_.empty()) freeSlots_.pop_back();

  const Ref object = makeRef<Pinned>(*this, address, slot, std::move(className));
  // A plain pointer, since a counted one would keep the wrapper from ever being destroyed.
  pinned_[address] = object.get();
  return object;
}

void Pins::push(const ScriptObject& object) {
  // This must precede the cast, which holds only for this engine's own wrappers.
  if (object.getEngine() != &runtime_.engine()) return duk_push_undefined(runtime_.context());
  duk_push_heapptr(runtime_.context(), static_cast<const Pinned&>(object).address_);
}

void Pins::unpin(Pinned& object) {
  pinned_.erase(object.address_);
  // Slots in the map and on the free list together make up all slots handed out so far, which the
  // choice of a new slot in `pin` relies on.
  freeSlots_.push_back(object.slot_);

  // Overwriting an element cannot throw. Without stack room the slot is cleared at its next use.
  duk_context* context = runtime_.context();
  if (!duk_check_stack(context, 2)) return;
  duk_push_heapptr(context, slots_);
  duk_push_undefined(context);
  duk_put_prop_index(context, -2, object.slot_);
  duk_pop(context);
}

void Pins::invalidateAll() {
  for (const auto& [address, object] : pinned_) object->pins_ = nullptr;
  pinned_.clear();
}

}  // namespace KtScript
