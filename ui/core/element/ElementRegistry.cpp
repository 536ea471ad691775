#include "ui/core/element/ElementRegistry.h"

#include <map>

#include "ui/core/element/ElementBase.h"

namespace Wexel::ElementRegistry {
namespace {

struct Type {
  Ref<ElementBase> prototype;
  Ref<LiveObject> notifier = {};
};

struct Tables {
  std::map<String, Type> types;  // by class name, or by parent class and type word
  std::map<String, WidgetCreator> widgetCreators;
};

// Never destroyed: a host may exit without ending the toolkit.
Tables& tables() {
  static auto* const instance = new Tables;
  return *instance;
}

String makeKey(const String& owner, const String& word) { return owner + u":" + word; }

const Type* findType(const String& key) {
  const auto found = tables().types.find(key);
  return found == tables().types.end() ? nullptr : &found->second;
}

void retirePrototype(ElementBase& prototype) {
  if (LiveObject::getFactory(prototype.getClassName()) == &prototype) {
    LiveObject::removeFactory(prototype.getClassName());
  }
  prototype.invalidate();
}

}  // namespace

void registerClass(ElementBase& prototype) {
  throwIfFailed(LiveObject::addFactory(prototype), prototype.getClassName());
  tables().types[prototype.getClassName()] = {&prototype};
}

void registerTypeWord(const String& typeWord, const String& className, LiveObject* notifier,
                      const String& parentClass) {
  ElementBase* prototype = toElement(LiveObject::getFactory(className));
  if (!prototype) throw RuntimeError(kUndefined, className);
  const String key = makeKey(parentClass, typeWord);
  if (findType(key)) throw RuntimeError(kTypeAlreadyRegistered, typeWord);
  tables().types[key] = {prototype, notifier};
}

void unregisterTypeWord(const String& typeWord, const String& parentClass) {
  if (!tables().types.extract(makeKey(parentClass, typeWord))) {
    throw RuntimeError(kUndefined, typeWord);
  }
}

ElementBase* findPrototype(const String& key) {
  const bool isClassName = key[0] >= u'A' && key[0] <= u'Z';
  const Type* type = isClassName || key.contains(u":") ? findType(key) : nullptr;
  return type ? type->prototype.get() : nullptr;
}

ElementBase* findPrototype(const String& parentClass, const String& typeWord) {
  return findPrototype(makeKey(parentClass, typeWord));
}

LiveObject* findTypeNotifier(const String& parentClass, const String& typeWord) {
  const Type* type = findType(makeKey(parentClass, typeWord));
  return type ? type->notifier.get() : nullptr;
}

WidgetCreator setWidgetCreator(const String& className, const String& theme,
                               WidgetCreator creator) {
  return std::exchange(tables().widgetCreators[makeKey(className, theme)], creator);
}

WidgetCreator getWidgetCreator(const String& className, const String& theme) {
  const auto found = tables().widgetCreators.find(makeKey(className, theme));
  return found == tables().widgetCreators.end() ? nullptr : found->second;
}

void clear() {
  const Tables former = std::exchange(tables(), {});
  for (const auto& [key, type] : former.types) retirePrototype(*type.prototype);
}

}  // namespace Wexel::ElementRegistry
