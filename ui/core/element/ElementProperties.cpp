// An element's stored values, and their way to the widget and back.

#include <algorithm>

#include "platform/ktcore/ScopeGuard.h"
#include "ui/core/element/ChildrenArray.h"
#include "ui/core/geometry/Bounds.h"
#include "ui/core/properties/UIElementProperties.h"
#include "ui/core/window/WindowElement.h"

namespace Wexel {

Code ElementBase::get(int32_t id, Variant& result, Error* errors) {
  if (isHidden(id)) return setError(kUndefined, id, errors);
  return LiveObject::get(id, result, errors);
}

Code ElementBase::put(int32_t id, const Variant& value, Error* errors) {
  if (isHidden(id)) return setError(kUndefined, id, errors);
  if (hasCreationFlag(CreationFlag::kHasReadOnlyProperties) && properties_[id].isReadOnly) {
    return setError(kReadOnly, id, errors);
  }

  const Ref self = this;
  if (id == PropertyID::kEnabled && isContainer()) return putEnabled(value.getBool(), errors);

  const Code code = LiveObject::put(id, value, errors);
  const bool hasMoved = code == kOk && (id == PropertyID::kBounds || id == PropertyID::kLocation);
  if (!hasMoved || !isInnerContainer()) return code;
  return catchErrors(errors, [&] { return repushChildBounds(); });
}

Code ElementBase::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  if (isHidden(id)) return setError(kUndefined, id, errors);

  const Ref self = this;
  if (isInnerContainer() && (id == MethodID::kShow || id == MethodID::kHide)) {
    if (const Code code = id == MethodID::kShow ? showChildren(errors) : hideChildren(errors)) {
      return code;
    }
  }
  return LiveObject::call(id, args, result, errors);
}

bool ElementBase::isHidden(int32_t id) const {
  return hasCreationFlag(CreationFlag::kHasHiddenProperties) && properties_[id].isHidden;
}

Code ElementBase::getIDForName(const String& name, Member& member) {
  Member found;
  const Code code = LiveObject::getIDForName(name, found);
  if (code != kOk) return code;
  member = {found.id, isHidden(found.id) ? MemberKind::kNone : found.kind};
  return kOk;
}

Code ElementBase::createIDForName(const String& name, int32_t& id, MemberKind kind) {
  if (Member found; LiveObject::getIDForName(name, found) == kOk && isHidden(found.id)) {
    id = found.id;
    return kOk;
  }
  return LiveObject::createIDForName(name, id, kind);
}

std::vector<NamedMember> ElementBase::enumerate() {
  std::vector<NamedMember> members = LiveObject::enumerate();
  std::erase_if(members, [&](const NamedMember& member) { return isHidden(member.id); });
  return members;
}

Variant ElementBase::getProperty(int32_t id) {
  Variant value;
  return get(id, value, nullptr) == kOk ? value : Variant();
}

Code ElementBase::callMethod(int32_t id, const Array& args) {
  Variant result;
  return call(id, args, result, nullptr);
}

Variant ElementBase::getStoredValue(int32_t id) {
  switch (id) {
    case PropertyID::kBounds:
      return hasCreationFlag(CreationFlag::kBoundsObject) ? properties_[id].value : composeBounds();
    case PropertyID::kChildren: return makeRef<ChildrenArray>(*this);
    case PropertyID::kName: return name_;
    case PropertyID::kType: return typeWord_;
    case PropertyID::kParent: return getValidParent();
    case PropertyID::kWindow: return getWindow();
    case PropertyID::kWindowBounds: return makeRef<Bounds>(Variant(getScreenBounds()));
    default: break;
  }
  if (isPropertyStored(id)) return properties_[id].value;
  // The host's word on what it manages holds once the widget is gone: a closed tab stays closed.
  const Variant& last = properties_[id].value;
  if (properties_[id].isHostManaged && !getWidget() && last.isDefined()) return last;
  return pullProperty(id);
}

bool ElementBase::isPropertyDefined(int32_t id) {
  const auto isSet = [&](int32_t storedID) { return properties_[storedID].value.isDefined(); };
  const auto isComplete = [&] {
    const auto* bounds = properties_[id].value.as<Bounds>();
    return bounds && bounds->isComplete();
  };
  const auto hasField = [&](int32_t boundsID, int32_t fieldID) {
    LiveObject* bounds = properties_[boundsID].value.getLiveObject();
    Variant field;
    return bounds && bounds->get(fieldID, field, nullptr) == kOk && field.isDefined();
  };
  const bool hasBoundsObject = hasCreationFlag(CreationFlag::kBoundsObject);

  using namespace PropertyID;
  switch (id) {
    case kChildren:
    case kGraphics:
    case kName:
    case kParent:
    case kWindow:
    case kWindowBounds: return true;
    case kType: return isSet(id) || hasWidget();
    case kBounds: return hasBoundsObject ? isComplete() : isSet(kLocation) && isSet(kSize);
    case kLocation: return hasBoundsObject ? hasField(kBounds, kLeft) : isSet(id);
    case kSize: return hasBoundsObject ? hasField(kBounds, kWidth) : isSet(id);
    case kFrameBounds: return isComplete();
    case kFrameLocation: return isSet(id) || hasField(kFrameBounds, kLeft);
    case kFrameSize: return isSet(id) || hasField(kFrameBounds, kWidth);
    default: return isSet(id);
  }
}

bool ElementBase::setStoredValue(int32_t id, const Variant& value, bool markPending,
                                 bool* changed) {
  const bool isHostManaged = properties_[id].isHostManaged;
  const bool hasOldValue = !isHostManaged && isPropertyStored(id);
  const bool isNew = value != (hasOldValue ? getStoredValue(id) : Variant());
  if (changed) *changed = isNew;
  if (!isNew) return false;

  if (id == PropertyID::kName) {
    rename(value.getString());
  } else {
    properties_.edit(id).value = value;
  }
  if (id == PropertyID::kType) {
    typeWord_ = value.getString();
    typeChanged(typeWord_);
    markPending = false;
  }

  tracePropertyChange(id, value);
  if (!isHostManaged) setPropertyStored(id, true);
  if (markPending) {
    setPropertyApplied(id, false);
    properties_.edit(id).wasApplied = false;
  }
  return markPending;
}

void ElementBase::rename(const String& name) {
  if (parent_) parent_->forgetChildName(*this);
  name_ = name;
  registerName();
}

UIElementProperties* ElementBase::findPropertyComponent(int32_t id) {
  return dynamic_cast<UIElementProperties*>(getComponent(id));
}

// The ids of the named properties, each once, in the order in which scripts list them; those that
// the host hid from scripts are among them.
std::vector<int32_t> ElementBase::getPropertyIDs() {
  std::vector<int32_t> ids;
  for (const NamedMember& member : LiveObject::enumerate()) {
    if (member.name.empty() || member.kind == MemberKind::kMethod) continue;
    if (std::ranges::find(ids, member.id) == ids.end()) ids.push_back(member.id);
  }
  return ids;
}

// In the same order. Listing all members is costly, and a new element seldom has two to put in
// order.
std::vector<int32_t> ElementBase::getPendingIDs() {
  std::vector<int32_t> ids;
  for (const auto& [id, entry] : properties_) {
    if (!entry.isApplied) ids.push_back(id);
  }
  if (ids.size() <= 1) return ids;

  ids = getPropertyIDs();
  std::erase_if(ids, [&](int32_t id) { return isPropertyApplied(id); });
  return ids;
}

void ElementBase::pushProperty(int32_t id) {
  if (!isPropertyApplied(id)) return;
  const Ref component = findPropertyComponent(id);
  const Variant value = getStoredValue(id);
  setPropertyApplied(id, component && value.isDefined() && component->pushValue(*this, id, value));
}

void ElementBase::pushAllProperties(bool force) {
  const Ref self = this;
  for (const int32_t id : force ? getPropertyIDs() : getPendingIDs()) {
    if (!isPropertyApplied(id) || (force && isPropertyDefined(id))) pushStoredValue(id);
  }
}

// A widget reports what it is given as a change, which scripts must not hear of a second time.
void ElementBase::pushStoredValue(int32_t id) {
  const Ref component = findPropertyComponent(id);
  if (!component) return;
  const Ref root = &getRoot();
  const bool wasApplied = std::exchange(properties_.edit(id).wasApplied, false);
  const KtCore::ScopedValue restoring(root->isRestoring_, root->isRestoring_ || wasApplied);
  setPropertyApplied(id, component->pushValue(*this, id, getStoredValue(id)));
}

Variant ElementBase::pullProperty(int32_t id) {
  Variant value;
  if (const Ref component = findPropertyComponent(id)) component->pullValue(*this, id, value);
  return value;
}

void ElementBase::refreshProperty(int32_t id) {
  if (const Variant value = pullProperty(id); value.isDefined()) setStoredValue(id, value);
}

bool ElementBase::hasPropertyChanged(int32_t id) {
  const Variant fresh = pullProperty(id);
  const auto freshElements = fresh.getArray();
  const auto oldElements =
      freshElements && isPropertyStored(id) ? getStoredValue(id).getArray() : std::nullopt;

  bool changed = false;
  setStoredValue(id, fresh, false, &changed);
  return oldElements ? *oldElements != *freshElements : changed;
}

void ElementBase::markUnsetProperties() {
  for (const int32_t id : getPropertyIDs()) {
    if (id == PropertyID::kBounds && !hasCreationFlag(CreationFlag::kBoundsObject)) continue;
    if (!isPropertyDefined(id)) setPropertyStored(id, false);
  }
}

}  // namespace Wexel
