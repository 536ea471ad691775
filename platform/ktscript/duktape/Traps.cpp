/*
 * Turns what a script does with a live object's proxy into calls on that object, and the codes it
 * answers with into script exceptions. Proxy traps start in `enterTrap` and method functions in
 * `enterMethod`; both release dropped objects first, then find the object and check that it is
 * valid. A name is then tried as an array index, next as one of the object's own members, and for
 * reads and method calls last as a default method. Because each failure goes through `require` or
 * `succeeds`, the code after them deals with successful or undefined results only.
 */
#include "platform/ktscript/duktape/Traps.h"

#include "platform/ktcore/LiveArray.h"
#include "platform/ktscript/duktape/Exceptions.h"
#include "platform/ktscript/duktape/GlobalObject.h"
#include "platform/ktscript/duktape/Runtime.h"
#include "platform/ktscript/duktape/Strings.h"
#include "platform/ktscript/duktape/Wrappers.h"

namespace KtScript::Traps {

using namespace KtCore;

namespace {

// The arguments of a trap.
constexpr duk_idx_t kTarget = 0;
constexpr duk_idx_t kKey = 1;
constexpr duk_idx_t kValue = 2;

// Runs `operation(errors)`, and throws its code at the script unless it is kOk.
template <class Operation>
void require(duk_context* context, const String& subject, Operation operation) {
  Error errors;
  // The same `errors` goes to the operation and to `throwError`, so the exception can carry the
  // entries raised on the way. Callers go on as if the code were kOk, so `throwError` must not
  // return.
  const Code code = catchErrors(&errors, [&] { return operation(&errors); });
  if (code != kOk) throwError(context, code, errors, subject);
}

// The same, but answers false for a plain kUndefined.
template <class Operation>
bool succeeds(duk_context* context, const String& subject, Operation operation) {
  bool defined = true;
  require(context, subject, [&](Error* errors) {
    const Code code = operation(errors);
    // A kUndefined that comes with raised entries is a real failure: `defined` stays true and the
    // code reaches `require`, which throws. Without entries, `require` sees kOk and the caller
    // gets false.
    defined = code != kUndefined || errors->hasRaisedEntries();
    return defined ? code : kOk;
  });
  return defined;
}

void requireValid(duk_context* context, const LiveObject& object) {
  if (!object.isValid()) throwError(context, kInvalidObject, {}, object.getClassName());
}

// An empty result means only that the object does not know the name; any other failure has already
// been thrown.
std::optional<Member> lookUp(duk_context* context, LiveObject& object, const String& name) {
  Member member;
  const auto find = [&](Error*) { return object.getIDForName(name, member); };
  return succeeds(context, name, find) ? std::optional(member) : std::nullopt;
}

// The live object that a trap is about. Its proxy is on the stack, and keeps it alive.
LiveObject& enterTrap(Runtime& runtime) {
  // Releasing comes before the lookup and the validity check, since a destructor may run scripts,
  // and these may invalidate the very object that the trap is about.
  runtime.wrappers().releaseDropped();
  LiveObject& object = *runtime.wrappers().find(duk_get_heapptr(runtime.context(), kTarget));
  requireValid(runtime.context(), object);
  return object;
}

// The live object that a method was called on; for a plain call, the global object.
LiveObject& enterMethod(Runtime& runtime) {
  duk_context* context = runtime.context();
  runtime.wrappers().releaseDropped();
  duk_push_this(context);
  // `this` may be any value here. Whatever is not the proxy of a live object gives null and falls
  // back to the global object below.
  LiveObject* object = runtime.wrappers().find(Duktape::getProxyTarget(context, -1));
  duk_pop(context);
  if (!object) object = &runtime.global();
  requireValid(context, *object);
  return *object;
}

struct Element {
  // A plain reference, so an Element must not outlive the object it was found in.
  LiveArray& array;
  int32_t index;
};

// When `name` is an index, in its one usual spelling, and the object is an array.
std::optional<Element> findElement(LiveObject& object, const String& name) {
  // Rejects most names before the interface query and the conversion. It also means that an index
  // is never negative: "-1" is an ordinary name.
  if (name[0] < u'0' || name[0] > u'9') return std::nullopt;
  auto* array = object.getAs<LiveArray>(LiveArray::kArrayInterface);
  const int32_t index = Variant(name).getInteger();
  // The number must turn back into the same text. "7" gives 7 and "7" again, so it is an index;
  // "07" also gives 7 but comes back as "7", so it stays a name, as does a number too large for
  // int32_t.
  if (!array || String::fromNumber(index) != name) return std::nullopt;
  return Element{*array, index};
}

// A member of no kind is one that the object keeps from scripts: it is not there for `in`, but
// reading, writing or calling it gets the object's own refusal.
bool hasMember(duk_context* context, LiveObject& object, const String& name) {
  // An index is decided by the length alone and never looked up as a name: with length 3, "2" is
  // there and "3" is not.
  if (const auto element = findElement(object, name))
    return element->index < element->array.length();
  const std::optional<Member> member = lookUp(context, object, name);
  return member && member->kind != MemberKind::kNone;
}

// The methods that every live object has unless it declares its own.
struct DefaultMethod {
  std::u16string_view name;
  Variant (*call)(duk_context* context, LiveObject& object, const Array& args);
};

Variant defaultToString(duk_context* context, LiveObject& object, const Array&) {
  String text;
  // `toString` returns no code of its own; it runs inside `require` so that an error caught on the
  // way still reaches the script.
  require(context, u"toString", [&](Error*) {
    text = object.toString();
    return kOk;
  });
  return text;
}

Variant defaultValueOf(duk_context* context, LiveObject& object, const Array&) {
  Variant value;
  require(context, u"valueOf", [&](Error*) {
    value = object.valueOf();
    return kOk;
  });
  return value;
}

Variant defaultHasOwnProperty(duk_context* context, LiveObject& object, const Array& args) {
  // Gives the same answer as `in`, so the default methods themselves do not count unless the
  // object declares them.
  return hasMember(context, object, args[0].getString());
}

constexpr DefaultMethod kDefaultMethods[] = {
    {u"toString", defaultToString},
    {u"toSource", defaultToString},
    {u"valueOf", defaultValueOf},
    {u"hasOwnProperty", defaultHasOwnProperty},
};

const DefaultMethod* findDefaultMethod(const String& name) {
  for (const DefaultMethod& method : kDefaultMethods) {
    if (method.name == name.view()) return &method;
  }
  return nullptr;
}

// Serves `candidate instanceof classObject`, with the class object as `this`. Classes are compared
// by name, so a class object is excluded explicitly: it would otherwise be an instance of itself.
duk_ret_t isInstance(duk_context* context) {
  Runtime& runtime = Runtime::of(context);
  const String& className = enterMethod(runtime).getClassName();
  const LiveObject* candidate = runtime.wrappers().find(Duktape::getProxyTarget(context, 0));
  duk_push_boolean(context,
                   candidate && !candidate->isFactory() && candidate->getClassName() == className);
  return 1;
}

// Symbols are the language's own probes; the only one that a live object answers is instanceof.
duk_ret_t getSymbol(duk_context* context) {
  duk_push_literal(context, DUK_WELLKNOWN_SYMBOL("Symbol.hasInstance"));
  // Only class objects have a function as their target, so other live objects answer undefined
  // here, as for any other symbol.
  if (!duk_is_function(context, kTarget) || !duk_strict_equals(context, kKey, -1)) return 0;
  duk_push_c_function(context, isInstance, 1);
  return 1;
}

duk_ret_t get(duk_context* context) {
  if (duk_is_symbol(context, kKey)) return getSymbol(context);
  Runtime& runtime = Runtime::of(context);
  LiveObject& object = enterTrap(runtime);
  pushMember(runtime, object, Duktape::toString(context, kKey));
  return 1;
}

duk_ret_t set(duk_context* context) {
  // Returning no value counts as false, which tells the engine that the write was refused: an
  // error in strict code, ignored elsewhere.
  if (duk_is_symbol(context, kKey)) return 0;
  Runtime& runtime = Runtime::of(context);
  LiveObject& object = enterTrap(runtime);
  assignMember(runtime, object, Duktape::toString(context, kKey), kValue);
  // Every refusal has been thrown by now, so the trap can report success.
  duk_push_true(context);
  return 1;
}

duk_ret_t has(duk_context* context) {
  if (duk_is_symbol(context, kKey)) return 0;
  LiveObject& object = enterTrap(Runtime::of(context));
  duk_push_boolean(context, hasMember(context, object, Duktape::toString(context, kKey)));
  return 1;
}

duk_ret_t deleteProperty(duk_context* context) {
  if (duk_is_symbol(context, kKey)) return 0;
  LiveObject& object = enterTrap(Runtime::of(context));
  const String name = Duktape::toString(context, kKey);

  // Deleting a name that is not there succeeds, as in the language. Only a member whose `deleteID`
  // answers a plain kUndefined makes the result false; other failures throw.
  bool isGone = true;
  if (const auto element = findElement(object, name)) {
    require(context, name, [&](Error*) { return element->array.deleteByIndex(element->index); });
  } else if (const auto member = lookUp(context, object, name)) {
    isGone = succeeds(context, name, [&](Error*) { return object.deleteID(member->id); });
  }
  duk_push_boolean(context, isGone);
  return 1;
}

// Indices come first, then the enumerable names: an array of length 2 with a member "size" gives
// "0", "1", "size". The equality operator is a member too, but is not shown to scripts.
std::vector<String> listKeys(LiveObject& object) {
  std::vector<String> keys;
  if (auto* array = object.getAs<LiveArray>(LiveArray::kArrayInterface)) {
    for (int32_t index = 0, count = array->length(); index < count; ++index) {
      keys.push_back(String::fromNumber(index));
    }
  }
  for (const NamedMember& member : object.enumerate()) {
    if (isEnumerable(member.name) && member.id != kEqualsOperatorID) keys.push_back(member.name);
  }
  return keys;
}

duk_ret_t ownKeys(duk_context* context) {
  LiveObject& object = enterTrap(Runtime::of(context));
  std::vector<String> keys;
  require(context, object.getClassName(), [&](Error*) {
    keys = listKeys(object);
    return kOk;
  });

  duk_push_array(context);
  for (duk_uarridx_t index = 0; index < keys.size(); ++index) {
    // Duktape drops the keys that the target does not have.
    Duktape::pushString(context, keys[index]);
    // One copy of the key is used up by `duk_def_prop`, the other goes into the result.
    duk_dup_top(context);
    duk_push_undefined(context);
    // The placeholder must be writable and configurable. The language holds a proxy to the fixed
    // properties of its target, so a fixed one would have to appear in later listings and keep its
    // value.
    duk_def_prop(context, kTarget, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WEC);
    duk_put_prop_index(context, -2, index);
  }
  return 1;
}

// Calling a class object makes an instance, with or without `new`.
duk_ret_t instantiate(duk_context* context, duk_idx_t argumentList) {
  Runtime& runtime = Runtime::of(context);
  LiveObject& classObject = enterTrap(runtime);
  // An argument list that does not convert to an array counts as empty.
  const Array args = runtime.toVariant(argumentList).getArray().value_or(Array());

  Ref<LiveObject> instance;
  require(context, classObject.getClassName(),
          [&](Error* errors) { return classObject.construct(args, instance, errors); });
  runtime.push(instance);
  return 1;
}

// The trap gets the target and then the argument list, so the list is at 1. For `apply` below, the
// `this` of the call comes between them and is ignored.
duk_ret_t construct(duk_context* context) { return instantiate(context, 1); }

duk_ret_t apply(duk_context* context) { return instantiate(context, 2); }

bool hasEqualsOperator(LiveObject* object) {
  return object && object->getType(kEqualsOperatorID) == MemberKind::kMethod;
}

// `reversed` tells the operator that its object stood on the right of the comparison. No trap has
// run on this path, so validity is checked here.
bool callEqualsOperator(Runtime& runtime, LiveObject& object, duk_idx_t other, bool reversed) {
  requireValid(runtime.context(), object);
  const Array args = {runtime.toVariant(other), reversed};
  Variant result;
  require(runtime.context(), u"==",
          [&](Error* errors) { return object.call(kEqualsOperatorID, args, result, errors); });
  return result.getBool();
}

}  // namespace

void pushHandler(duk_context* context) {
  // `get` and `set` take the proxy too, only to keep it: Duktape does not hold the `o` of `o.x`.
  constexpr duk_function_list_entry kTraps[] = {
      {"get", get, 3},         {"set", set, 4},
      {"has", has, 2},         {"deleteProperty", deleteProperty, 2},
      {"ownKeys", ownKeys, 1}, {"construct", construct, 2},
      {"apply", apply, 3},     {nullptr, nullptr, 0},
  };
  // Without a prototype, the handler has just the traps listed above. An operation that has no
  // trap goes to the target.
  duk_push_bare_object(context);
  duk_put_function_list(context, -1, kTraps);
}

duk_ret_t callMethod(duk_context* context) {
  Runtime& runtime = Runtime::of(context);
  LiveObject& object = enterMethod(runtime);
  // Must come before the function is pushed, or it would count as one more argument.
  const Array args = runtime.toArguments(duk_get_top(context));
  duk_push_current_function(context);
  const String& name = runtime.wrappers().getMethodName(duk_get_heapptr(context, -1));

  Variant result;
  // The name is looked up anew because all classes share the function, and `a.f.call(b)` brings it
  // to another object. A member of no kind is called too, to get the object's refusal; a property
  // is not, and leaves only the default method of that name, if there is one.
  if (const auto member = lookUp(context, object, name);
      member && (member->kind == MemberKind::kMethod || member->kind == MemberKind::kNone)) {
    require(context, name,
            [&](Error* errors) { return object.call(member->id, args, result, errors); });
  } else if (const DefaultMethod* method = findDefaultMethod(name)) {
    result = method->call(context, object, args);
  } else {
    throwError(context, kNotAFunction, {}, name);
  }
  runtime.push(result);
  return 1;
}

// Leaves exactly one value on the stack on each path that returns.
void pushMember(Runtime& runtime, LiveObject& object, const String& name) {
  duk_context* context = runtime.context();
  Variant value;
  bool isDefined = false;
  if (const auto element = findElement(object, name)) {
    isDefined = succeeds(context, name, [&](Error* errors) {
      return element->array.getByIndex(element->index, value, errors);
    });
  } else if (const auto member = lookUp(context, object, name)) {
    if (member->kind == MemberKind::kMethod) return runtime.wrappers().pushMethod(name);
    const auto read = [&](Error* errors) { return object.get(member->id, value, errors); };
    if (member->kind != MemberKind::kNone) {
      isDefined = succeeds(context, name, read);
    } else {
      // Here `require` also throws a plain kUndefined, so a member kept from scripts never reads
      // as merely undefined.
      require(context, name, read);
      isDefined = true;
    }
  }

  if (isDefined) return runtime.push(value);
  // Reached for unknown names and undefined values alike, so a member of the object's own comes
  // before a default method.
  if (findDefaultMethod(name)) return runtime.wrappers().pushMethod(name);
  duk_push_undefined(context);
}

void assignMember(Runtime& runtime, LiveObject& object, const String& name, duk_idx_t index) {
  duk_context* context = runtime.context();
  const Variant value = runtime.toVariant(index);
  if (const auto element = findElement(object, name)) {
    return require(context, name, [&](Error* errors) {
      return element->array.putByIndex(element->index, value, errors);
    });
  }

  const std::optional<Member> member = lookUp(context, object, name);
  // Methods are refused here as well as read-only properties, unless the object judges such writes
  // itself. A member of no kind goes on to `put`, which refuses in the object's own way.
  if (member && member->kind != MemberKind::kReadWrite && member->kind != MemberKind::kNone &&
      !object.judgesReadOnlyWrites())
    throwError(context, kReadOnly, {}, name);
  int32_t id = member ? member->id : 0;
  // A new name gets its ID first; an object that does not take new names fails here, before any
  // value is stored.
  if (!member) require(context, name, [&](Error*) { return object.createIDForName(name, id); });

  // A plain value in a property that C++ made may stay when the engine ends.
  const bool isOwnedByScript =
      !member || object.isFactory() || value.isLiveObject() || value.isScriptObject();
  // Noting comes before the write, as it may start a collection that moves the object's noted
  // values out and back.
  if (isOwnedByScript && object.isDynamic(id)) runtime.wrappers().noteScriptWrite(object, id);
  require(context, name, [&](Error* errors) { return object.put(id, value, errors); });
}

namespace {

constexpr const char* kCalledNameKey = DUK_HIDDEN_SYMBOL("calledName");

duk_ret_t callGlobalMember(duk_context* context) {
  Runtime& runtime = Runtime::of(context);
  runtime.wrappers().releaseDropped();
  const Array args = runtime.toArguments(duk_get_top(context));
  duk_push_current_function(context);
  duk_get_prop_string(context, -1, kCalledNameKey);
  const String name = Duktape::toString(context, -1);

  LiveObject& global = runtime.global();
  requireValid(context, global);
  Variant result;
  const std::optional<Member> member = lookUp(context, global, name);
  // The component may have lost the name since the function was offered, so the lookup is repeated
  // at each call.
  if (!member) throwError(context, kNotAFunction, {}, name);
  require(context, name,
          [&](Error* errors) { return global.call(member->id, args, result, errors); });
  runtime.push(result);
  return 1;
}

}  // namespace

void offerGlobalCall(Runtime& runtime) {
  duk_context* context = runtime.context();
  LiveObject& global = runtime.global();
  if (!global.isValid()) return;
  const String name = Duktape::toString(context, -1);
  Member member;
  // The qualified call runs LiveObject's own lookup even where the global object's class overrides
  // it. Methods need no help, and a name without a component is left alone.
  if (global.LiveObject::getIDForName(name, member) != kOk || member.kind == MemberKind::kMethod ||
      !global.getComponent(member.id)) {
    return;
  }
  duk_push_c_function(context, callGlobalMember, DUK_VARARGS);
  duk_dup(context, -2);
  duk_put_prop_string(context, -2, kCalledNameKey);
  // With the function on top, the name is at -2 and the slot to replace two below it, at -4. The
  // function is popped into that slot, so the stack ends as high as it began.
  duk_replace(context, -4);
}

std::optional<bool> compareLoosely(Runtime& runtime) {
  constexpr duk_idx_t kScratchSlots = 8;
  duk_context* context = runtime.context();
  duk_require_stack(context, kScratchSlots);
  // Absolute indices stay right while the calls below push values of their own.
  const duk_idx_t rightIndex = duk_get_top_index(context);
  const duk_idx_t leftIndex = rightIndex - 1;
  LiveObject* left = runtime.wrappers().find(Duktape::getProxyTarget(context, leftIndex));
  LiveObject* right = runtime.wrappers().find(Duktape::getProxyTarget(context, rightIndex));

  if (hasEqualsOperator(left)) return callEqualsOperator(runtime, *left, rightIndex, false);
  if (hasEqualsOperator(right)) return callEqualsOperator(runtime, *right, leftIndex, true);
  // An empty result leaves the comparison to the engine. Two live objects without the operator are
  // compared as Variants instead.
  if (!left || !right) return std::nullopt;
  return runtime.toVariant(leftIndex) == runtime.toVariant(rightIndex);
}

}  // namespace KtScript::Traps
