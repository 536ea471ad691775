// What a host application can do with an element.

#include "ui/core/ElementServices.h"
#include "ui/core/element/ElementRegistry.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/geometry/Point.h"
#include "ui/core/window/WindowElement.h"

namespace Wexel {
namespace {

constexpr struct {
  uint32_t hostFlag;
  CreationFlags creationFlags;
} kCustomTypeFlags[] = {
    {CustomTypeFlag::kContainer, CreationFlag::kContainer | CreationFlag::kBackground},
    {CustomTypeFlag::kControl, CreationFlag::kControl},
    {CustomTypeFlag::kText, CreationFlag::kText},
    {CustomTypeFlag::kTextSelection, CreationFlag::kTextSelection},
    {CustomTypeFlag::kSlidingValue, CreationFlag::kSlidingValue},
    {CustomTypeFlag::kBoolValue, CreationFlag::kBoolValue},
    {CustomTypeFlag::kTakesFocus, CreationFlag::kTakesFocus},
};

const char* getUsualParent(const ElementBase& element) {
  const bool isWindow = element.getClassName() == WindowElement::kClassName;
  return isWindow ? ElementRegistry::kTopLevel : ElementRegistry::kAnyParent;
}

}  // namespace

Code ElementBase::setCreationProperty(const String& name, const Variant& value) {
  if (name != "style" && name != "theme") return kUndefined;
  creationProperties_[name] = value;
  addGivenFlags(name == "style" ? GivenFlag::kStyle : GivenFlag::kTheme);
  return kOk;
}

Code ElementBase::registerCustomType(const String& className, const String& typeWord,
                                     uint32_t flags, LiveObject* notifier, Error* errors) {
  CreationFlags creationFlags = CreationFlag::kGraphics;
  for (const auto& row : kCustomTypeFlags) {
    if (flags & row.hostFlag) creationFlags |= row.creationFlags;
  }
  return catchErrors(errors, [&] {
    ElementServices::get().registerCustomType(className, typeWord, creationFlags, notifier);
    return kOk;
  });
}

Code ElementBase::registerType(const String& typeWord, LiveObject* notifier, Error* errors) {
  return registerType(typeWord, getUsualParent(*this), notifier, errors);
}

Code ElementBase::registerType(const String& typeWord, const String& parentClass,
                               LiveObject* notifier, Error* errors) {
  return catchErrors(errors, [&] {
    ElementRegistry::registerTypeWord(typeWord, getClassName(), notifier, parentClass);
    return kOk;
  });
}

Code ElementBase::unregisterType(const String& typeWord, Error* errors) {
  return catchErrors(errors, [&] {
    ElementRegistry::unregisterTypeWord(typeWord, getUsualParent(*this));
    return kOk;
  });
}

bool ElementBase::isTypeRegistered(const String& typeWord, const String& parentClass) const {
  return ElementRegistry::findPrototype(parentClass, typeWord) != nullptr;
}

ElementBase* ElementBase::findPrototype(const String& key) const {
  return ElementRegistry::findPrototype(key);
}

WidgetCreator ElementBase::setWidgetCreator(const String& theme, WidgetCreator creator) {
  return ElementRegistry::setWidgetCreator(getClassName(), theme, creator);
}

WidgetCreator ElementBase::getWidgetCreator(const String& theme) const {
  return ElementRegistry::getWidgetCreator(getClassName(), theme);
}

void ElementBase::setReadOnlyProperties(const std::vector<int32_t>& ids) {
  markProperties(ids, &PropertyStore::Entry::isReadOnly, CreationFlag::kHasReadOnlyProperties);
}

void ElementBase::setHiddenProperties(const std::vector<int32_t>& ids) {
  markProperties(ids, &PropertyStore::Entry::isHidden, CreationFlag::kHasHiddenProperties);
}

void ElementBase::markProperties(const std::vector<int32_t>& ids, bool PropertyStore::Entry::*mark,
                                 CreationFlags creationFlag) {
  if (ids.empty()) {
    creationFlags_ &= ~creationFlag;
    for (auto& [id, entry] : properties_) entry.*mark = false;
    return;
  }
  creationFlags_ |= creationFlag;
  for (const int32_t id : ids) properties_.edit(id).*mark = true;
}

void ElementBase::setHostManagedProperties(const std::vector<int32_t>& ids) {
  for (const int32_t id : ids) {
    properties_.edit(id).isHostManaged = true;
    setPropertyStored(id, false);
  }
}

Code ElementBase::putUnchecked(int32_t id, const Variant& value) {
  const Ref self = this;
  return LiveObject::put(id, value, nullptr);
}

Code ElementBase::setLocation(Position location) {
  return putUnchecked(PropertyID::kLocation, makeRef<Point>(location.x, location.y));
}

Code ElementBase::setSize(Size size) {
  return putUnchecked(PropertyID::kSize, makeRef<Dimension>(size.width, size.height));
}

Code ElementBase::enableTabCycling() {
  if (!isContainer()) return kCannotExecute;
  creationFlags_ |= CreationFlag::kTabCycling;
  return kOk;
}

Code ElementBase::setActive(bool active) {
  auto* window = getAs<WindowElement>(ElementTag::kWindow);
  if (!window) return kUnknownElementType;
  return catchErrors(nullptr, [&] {
    window->activate(active);
    return kOk;
  });
}

}  // namespace Wexel
