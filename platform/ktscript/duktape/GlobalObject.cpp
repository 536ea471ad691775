/*
 * Keeps the scripts' global object and C++'s view of it in step. Class objects are mirrored as
 * plain values, component members as accessor pairs that lead back to the component through Traps.
 * Names that only the scripts know are given interned IDs, by which get and put tell them from
 * component members. setUp mirrors the registered classes and then listens for changes; after
 * invalidate, withGlobal refuses to touch the script side.
 */
#include "platform/ktscript/duktape/GlobalObject.h"

#include "platform/ktscript/duktape/Runtime.h"
#include "platform/ktscript/duktape/Strings.h"
#include "platform/ktscript/duktape/Traps.h"

namespace KtScript {

using namespace KtCore;

namespace {

// Writable and configurable but not enumerable: scripts can overwrite the value, and for-in passes
// over it.
constexpr duk_uint_t kHiddenValue =
    DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_ATTR_WC | DUK_DEFPROP_FORCE;
constexpr duk_uint_t kHiddenAccessor = DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER |
                                       DUK_DEFPROP_SET_CONFIGURABLE | DUK_DEFPROP_FORCE;

constexpr const char* kNameKey = DUK_HIDDEN_SYMBOL("name");

// The same two C functions serve all members. The function object carries its member's name under
// a hidden key, which scripts cannot reach, and pushAccessedName reads it back.
void pushAccessor(duk_context* context, duk_c_function accessor, const String& name) {
  duk_push_c_function(context, accessor, 1);
  Duktape::pushString(context, name);
  duk_put_prop_string(context, -2, kNameKey);
}

String pushAccessedName(duk_context* context) {
  duk_push_current_function(context);
  duk_get_prop_string(context, -1, kNameKey);
  return Duktape::toString(context, -1);
}

duk_ret_t getMember(duk_context* context) {
  Runtime& runtime = Runtime::of(context);
  Traps::pushMember(runtime, runtime.global(), pushAccessedName(context));
  return 1;
}

duk_ret_t setMember(duk_context* context) {
  Runtime& runtime = Runtime::of(context);
  const String name = pushAccessedName(context);
  Member member;
  ignoreCode(runtime.global().getIDForName(name, member),
             "a name it does not know is no method, which is all that is asked");
  if (member.kind != MemberKind::kMethod) {
    Traps::assignMember(runtime, runtime.global(), name, 0);
    return 0;
  }

  // A script may replace a global function, as it may a built-in one.
  duk_push_global_object(context);
  // pushAccessedName has left its two values, so the stack is [ value function name global ] and
  // -2 is the name. Defining a plain value replaces the accessor, so later reads no longer reach
  // the component.
  duk_dup(context, -2);
  duk_dup(context, 0);
  duk_def_prop(context, -3, kHiddenValue);
  return 0;
}

std::vector<NamedMember> membersOf(LiveComponent& component, LiveObject& owner) {
  std::vector<NamedMember> members;
  component.enumerate(owner, members);
  std::erase_if(members, [](const NamedMember& member) { return member.name.empty(); });
  return members;
}

}  // namespace

GlobalObject::GlobalObject(Runtime& runtime) : LiveObject("global"), runtime_(runtime) {}

template <class Body>
Code GlobalObject::withGlobal(const String& name, Error* errors, Body body) {
  if (!isValid()) return kInvalidObject;
  return runtime_.protect(errors, [&](duk_context* context) {
    duk_push_global_object(context);
    Duktape::pushString(context, name);
    body(context);
  });
}

void GlobalObject::setUp() {
  for (const Ref<LiveObject>& classObject : getFactories()) mirrorClassObject(*classObject);
  getFactoryBroadcaster().addListener(*this);
}

void GlobalObject::invalidate() {
  // Listening ends first, so that no class change arrives at an object that is already invalid.
  stopListening();
  LiveObject::invalidate();
}

void GlobalObject::mirrorClassObject(LiveObject& classObject) {
  duk_context* context = runtime_.context();
  duk_push_global_object(context);
  Duktape::pushString(context, classObject.getClassName());
  runtime_.push(&classObject);
  duk_def_prop(context, -3, kHiddenValue);
  duk_pop(context);
}

bool GlobalObject::notify(Message& message) {
  const Variant& classObject = static_cast<DataMessage&>(message).data;
  const Code code = withGlobal(classObject.getClassName(), nullptr, [&](duk_context* context) {
    if (message.getID() == kFactoryAdded) return mirrorClassObject(*classObject.getLiveObject());

    // What a script has put in its place stays.
    duk_dup_top(context);
    // The copy of the name is used up by the lookup, which leaves [ global name value ]; the name
    // below is still needed for the deletion.
    duk_get_prop(context, -3);
    const bool isUnchanged = runtime_.toVariant(-1).getLiveObject() == classObject.getLiveObject();
    duk_pop(context);
    if (isUnchanged) duk_del_prop(context, -2);
  });
  ignoreCode(code, "an engine that is ending mirrors nothing");
  return true;
}

void GlobalObject::mirrorMember(const String& name) {
  const Code code = withGlobal(name, nullptr, [&](duk_context* context) {
    pushAccessor(context, getMember, name);
    pushAccessor(context, setMember, name);
    // The stack is [ global name getter setter ], so the global object is at -4.
    duk_def_prop(context, -4, kHiddenAccessor);
  });
  ignoreCode(code, "an engine that is ending mirrors nothing");
}

void GlobalObject::addComponent(LiveComponent& component) {
  LiveObject::addComponent(component);
  for (const NamedMember& member : membersOf(component, *this)) mirrorMember(member.name);
}

void GlobalObject::removeComponent(LiveComponent& component) {
  // The names are collected while the component is still attached.
  const std::vector<NamedMember> members = membersOf(component, *this);
  LiveObject::removeComponent(component);
  for (const NamedMember& removed : members) {
    // A name that another component also offers keeps its accessor, which looks the member up by
    // name and so finds the other one. The base class is asked because this class's own lookup
    // would find the mirrored property itself.
    if (Member other; LiveObject::getIDForName(removed.name, other) == kOk) continue;
    const Code code =
        withGlobal(removed.name, nullptr, [](duk_context* context) { duk_del_prop(context, -2); });
    ignoreCode(code, "an engine that is ending mirrors nothing");
  }
}

Code GlobalObject::getIDForName(const String& name, Member& member) {
  // Component members come first; only a name unknown to them is looked for among the script's
  // properties, inherited ones included.
  if (const Code code = LiveObject::getIDForName(name, member); code != kUndefined) return code;

  bool exists = false;
  const Code code =
      withGlobal(name, nullptr, [&](duk_context* context) { exists = duk_has_prop(context, -2); });
  ignoreCode(code, "a name that cannot be looked up is not there");
  if (!exists) return kUndefined;
  member = {internName(name), MemberKind::kReadWrite};
  return kOk;
}

Code GlobalObject::createIDForName(const String& name, int32_t& id, MemberKind) {
  if (Member member; getIDForName(name, member) == kOk) {
    id = member.id;
    return kOk;
  }
  id = internName(name);
  // Storing an empty value makes the property exist, so that getIDForName finds the name from now
  // on.
  return put(id, {}, nullptr);
}

Code GlobalObject::get(int32_t id, Variant& result, Error* errors) {
  // An ID that is no interned name belongs to a component member, which the base class handles.
  const std::optional<String> name = findInternedName(id);
  if (!name) return LiveObject::get(id, result, errors);
  return withGlobal(*name, errors, [&](duk_context* context) {
    duk_get_prop(context, -2);
    result = runtime_.toVariant(-1);
  });
}

Code GlobalObject::put(int32_t id, const Variant& value, Error* errors) {
  const std::optional<String> name = findInternedName(id);
  if (!name) return LiveObject::put(id, value, errors);
  return withGlobal(*name, errors, [&](duk_context* context) {
    runtime_.push(value);
    // This is an ordinary assignment, so a setter on the property runs, unlike with duk_def_prop.
    duk_put_prop(context, -3);
  });
}

}  // namespace KtScript
