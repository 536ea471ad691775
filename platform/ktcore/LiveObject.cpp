#include "platform/ktcore/LiveObject.h"

#include <algorithm>
#include <unordered_set>

#include "platform/ktcore/DynamicProperties.h"
#include "platform/ktcore/ResourceParser.h"
#include "platform/ktcore/ScopeGuard.h"
#include "platform/ktcore/ScriptObject.h"
#include "platform/ktcore/WeakRef.h"

namespace KtCore {
namespace {

// Scripts can chain any number of objects through their properties, and releasing such a chain link
// within link would exhaust the stack. So whatever lies too deep is left to the outermost call.
void discard(std::unique_ptr<DynamicProperties> properties) {
  constexpr int kDeepestRelease = 16;
  thread_local int depth = 0;
  thread_local std::vector<std::unique_ptr<DynamicProperties>>* postponed = nullptr;
  if (depth == kDeepestRelease) return postponed->push_back(std::move(properties));

  const ScopedValue nested(depth, depth + 1);
  if (postponed) return properties.reset();

  std::vector<std::unique_ptr<DynamicProperties>> waiting;
  const ScopedValue outermost(postponed, &waiting);
  properties.reset();
  while (!waiting.empty()) std::exchange(waiting, {}).clear();
}

}  // namespace

LiveObject::LiveObject(String className) : className_(std::move(className)) {}

LiveObject::LiveObject(const String* sharedClassName) : sharedClassName_(sharedClassName) {}

LiveObject::~LiveObject() {
  broadcast(kObjectDeleted);
  deleteDynamicProperties();
}

Code LiveObject::clone(Ref<LiveObject>&, bool) { return kCannotCreate; }

Code LiveObject::initialize(const Array&, Error*) { return kOk; }

Code LiveObject::construct(const Array& args, Ref<LiveObject>& result, Error* errors) {
  Ref<LiveObject> instance;
  if (const Code code = clone(instance, false)) return code;
  if (!instance) return kCannotCreate;
  if (const Code code = instance->initialize(args, errors)) return code;
  result = std::move(instance);
  return kOk;
}

void LiveObject::invalidate() {
  if (!isValid()) return;
  const Ref self = this;
  LiveBase::invalidate();
  broadcast(kObjectInvalidated);
  deleteDynamicProperties();
}

void LiveObject::addComponent(LiveComponent& component) {
  if (std::ranges::find(components_, Ref(&component)) != components_.end()) return;
  // Objects that have components mostly get several, one after the other.
  constexpr size_t kUsualComponents = 8;
  if (components_.empty()) components_.reserve(kUsualComponents);
  components_.emplace_back(&component);
}

void LiveObject::removeComponent(LiveComponent& component) {
  const Ref removed = &component;
  std::erase(components_, removed);
}

LiveComponent* LiveObject::getComponent(int32_t id, const LiveComponent* after) {
  LiveComponent* found = nullptr;
  const Code code = askComponents([&](LiveComponent& component) {
    if (after) {
      if (after == &component) after = nullptr;
      return kUndefined;
    }
    if (component.getType(*this, id) == MemberKind::kNone) return kUndefined;
    found = &component;
    return kOk;
  });
  ignoreCode(code, "the answer is the component found");
  return found;
}

// Newest first, until one answers anything but kUndefined. The list may change meanwhile.
template <class Operation>
Code LiveObject::askComponents(Operation&& operation) {
  for (size_t index = components_.size(); index > 0;
       index = std::min(index - 1, components_.size())) {
    const Ref component = components_[index - 1];
    if (const Code code = operation(*component); code != kUndefined) return code;
  }
  return kUndefined;
}

// Empty when no component took the id. What one records on passing it on is taken back.
template <class Operation>
std::optional<Code> LiveObject::dispatchToComponents(int32_t id, Error* errors,
                                                     Operation&& operation) {
  std::optional<Code> answer;
  const Code asked = askComponents([&](LiveComponent& component) {
    if (component.getType(*this, id) == MemberKind::kNone) return kUndefined;
    const size_t earlier = errors ? errors->size() : 0;
    const Code code = operation(component);
    if (code == kUndefined && !(errors && errors->hasRaisedEntries(earlier))) {
      if (errors) errors->truncate(earlier);
      return kUndefined;
    }
    answer = code;
    return kOk;
  });
  ignoreCode(asked, "the answer is the taker's code");
  return answer;
}

Code LiveObject::getIDForName(const String& name, Member& member) {
  const NamedMember* row = findRow(name);
  if (!row) {
    const Code code = askComponents(
        [&](LiveComponent& component) { return component.getIDForName(*this, name, member); });
    if (code != kUndefined) return code;
    row = dynamic_ ? dynamic_->find(name) : nullptr;
  }
  if (!row) return kUndefined;
  member = {row->id, row->kind};
  return kOk;
}

Code LiveObject::getNameForID(int32_t id, String& name) {
  const NamedMember* row = findRow(id);
  if (!row) {
    const Code code = askComponents(
        [&](LiveComponent& component) { return component.getNameForID(*this, id, name); });
    if (code != kUndefined) return code;
    row = dynamic_ ? dynamic_->find(id) : nullptr;
  }
  if (!row) return kUndefined;
  name = row->name;
  return kOk;
}

MemberKind LiveObject::getType(int32_t id) {
  if (const NamedMember* row = findRow(id)) return row->kind;
  if (LiveComponent* component = getComponent(id)) return component->getType(*this, id);
  const NamedMember* row = dynamic_ ? dynamic_->find(id) : nullptr;
  return row ? row->kind : MemberKind::kNone;
}

std::vector<NamedMember> LiveObject::enumerate() {
  std::vector<NamedMember> members;
  appendRows(members);
  const Code code = askComponents([&](LiveComponent& component) {
    component.enumerate(*this, members);
    return kUndefined;
  });
  ignoreCode(code, "every component is asked, and none answers");
  if (dynamic_) dynamic_->appendRows(members);

  std::unordered_set<String> seen;
  std::erase_if(members, [&](const NamedMember& member) {
    return !member.name.empty() && !seen.insert(member.name).second;
  });
  return members;
}

DynamicProperties& LiveObject::dynamicProperties() {
  if (!dynamic_) dynamic_ = std::make_unique<DynamicProperties>();
  if (isFactory_) dynamic_->keepPerEngine();
  return *dynamic_;
}

Code LiveObject::createIDForName(const String& name, int32_t& id, MemberKind kind) {
  Member member;
  const Code code = getIDForName(name, member);
  if (code == kUndefined) {
    id = internName(name);
    return defineIDForName(name, id, kind);
  }
  if (code == kOk) id = member.id;
  return code;
}

Code LiveObject::defineIDForName(const String& name, int32_t id, MemberKind kind) {
  // Nothing would ever drop a property added now, and it may close a cycle.
  if (!isValid()) return kInvalidObject;
  if (name.empty()) return kBadArgument;
  dynamicProperties().define(name, id, kind);
  return kOk;
}

Code LiveObject::deleteID(int32_t id) {
  return dynamic_ && dynamicProperties().remove(id) ? kOk : kUndefined;
}

bool LiveObject::isDynamic(int32_t id) const { return dynamic_ && dynamic_->find(id); }

void LiveObject::deleteDynamicProperties() {
  if (dynamic_) discard(std::move(dynamic_));
}

Code LiveObject::get(int32_t id, Variant& result, Error* errors) {
  const auto answer = dispatchToComponents(id, errors, [&](LiveComponent& component) {
    return component.get(*this, id, result, errors);
  });
  if (answer) return *answer;
  return dynamic_ && dynamic_->get(id, result) ? kOk : kUndefined;
}

Code LiveObject::put(int32_t id, const Variant& value, Error* errors) {
  const auto answer = dispatchToComponents(id, errors, [&](LiveComponent& component) {
    return component.put(*this, id, value, errors);
  });
  if (answer) return *answer;
  if (dynamic_ && dynamicProperties().put(id, value)) return kOk;
  return setError(findRow(id) ? kReadOnly : kUndefined, id, errors);
}

Code LiveObject::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  const auto answer = dispatchToComponents(id, errors, [&](LiveComponent& component) {
    return component.call(*this, id, args, result, errors);
  });
  if (answer) return *answer;

  Variant function;
  if (dynamic_ && dynamic_->get(id, function) && function.isFunction()) {
    return function.getScriptObject()->call(this, args, result, errors);
  }
  return setError(kNotAFunction, id, errors);
}

Code LiveObject::getByName(const String& name, Variant& result, Error* errors) {
  Member member;
  if (const Code code = getIDForName(name, member)) return code;
  return get(member.id, result, errors);
}

Code LiveObject::putByName(const String& name, const Variant& value, Error* errors) {
  int32_t id = 0;
  if (const Code code = createIDForName(name, id)) return code;
  return put(id, value, errors);
}

Code LiveObject::callByName(const String& name, const Array& args, Variant& result, Error* errors) {
  Member member;
  if (const Code code = getIDForName(name, member))
    return code == kUndefined ? kNotAFunction : code;
  return call(member.id, args, result, errors);
}

Code LiveObject::invoke(const String& name, const Array& args, Variant& result, Error* errors) {
  const Ref self = this;
  Member member;
  Variant function;
  if (getIDForName(name, member) != kOk || member.kind == MemberKind::kMethod ||
      get(member.id, function, nullptr) != kOk || !function.isFunction() ||
      !function.isValidObject()) {
    return kNotAFunction;
  }
  return function.getScriptObject()->call(self, args, result, errors);
}

String LiveObject::toString() {
  return String::print("[object %ls]", getClassName().empty() ? "Object" : getClassName());
}

Variant LiveObject::valueOf() { return this; }

String LiveObject::getText() {
  // Not the virtual lookup: some classes make up a member for any name they are asked for.
  Member member;
  if (LiveObject::getIDForName(u"toString", member) != kOk) return toString();

  Variant text;
  const bool answered = isValid() && call(member.id, {}, text, nullptr) == kOk;
  return answered && !text.isLiveObject() ? text.getString() : toString();
}

bool LiveObject::operator==(const LiveObject& other) const { return this == &other; }

void LiveObject::setAutostore(LiveObject* owner, int32_t id) {
  if (!autostore_) autostore_.emplace();
  // Every read of a stored value binds it again, mostly to where it already is.
  if (owner && autostore_->owner.get() == owner && autostore_->id == id) return;
  autostore_->owner = owner;
  autostore_->id = id;
}

Code LiveObject::invokeAutostore(Error* errors) {
  const Ref<LiveObject> owner = autostore_ ? autostore_->owner.get() : nullptr;
  if (!owner || !owner->isValid()) return kOk;
  return owner->put(autostore_->id, this, errors);
}

Code LiveObject::parse(const String& text, Error* errors) {
  return ResourceParser(text).parseObject(*this, errors);
}

Code LiveObject::createLocal(const String& className, Ref<LiveObject>& result) {
  const Ref classObject = getFactory(className);
  return classObject ? classObject->construct({}, result, nullptr) : kUndefined;
}

String LiveObject::describeMember(int32_t id) {
  String name;
  ignoreCode(getNameForID(id, name), "an id without a name is described by the empty name");
  return name;
}

}  // namespace KtCore
