#include "ui/core/element/ElementRegistry.h"

#include <map>
#include <string_view>

#include "platform/lifetime/Forever.h"
#include "ui/core/element/ElementBase.h"

namespace Wexel::ElementRegistry {
namespace {

struct Type {
  Ref<ElementBase> prototype;
  Ref<LiveObject> notifier = {};
};

// Looks up texts as well as keys.
struct KeyOrder {
  using is_transparent = void;
  bool operator()(const String& one, const String& other) const { return one < other; }
  bool operator()(const String& key, std::u16string_view text) const { return key.view() < text; }
  bool operator()(std::u16string_view text, const String& key) const { return text < key.view(); }
};

struct Tables {
  std::map<String, Type, KeyOrder> types;  // by class name, or by parent class and type word
  std::map<String, WidgetCreator, KeyOrder> widgetCreators;
  size_t notifiers = 0;  // how many types have one: mostly none, and every element asks
};

// Never destroyed: a host may exit without ending the toolkit.
Tables& tables() {
  static lifetime::Forever<Tables> instance;
  return *instance;
}

String makeKey(const String& owner, const String& word) { return owner + u":" + word; }

// The text of the key of two names, to look it up: every element that is added looks up its type
// several times. It stays until the next call.
std::u16string_view joinForLookUp(const String& owner, const String& word) {
  static std::u16string key;
  key.assign(owner.view()).append(u":").append(word.view());
  return key;
}

const Type* findType(std::u16string_view key) {
  const auto found = tables().types.find(key);
  return found == tables().types.end() ? nullptr : &found->second;
}

void retirePrototype(ElementBase& prototype) {
  if (LiveObject::getFactory(prototype.getClassName()) == &prototype) {
    ignoreCode(LiveObject::removeFactory(prototype.getClassName()),
               "a class that is not registered needs no removing");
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
  if (findType(key.view())) throw RuntimeError(kTypeAlreadyRegistered, typeWord);
  tables().types[key] = {prototype, notifier};
  if (notifier) ++tables().notifiers;
}

void unregisterTypeWord(const String& typeWord, const String& parentClass) {
  const auto removed = tables().types.extract(makeKey(parentClass, typeWord));
  if (!removed) throw RuntimeError(kUndefined, typeWord);
  if (removed.mapped().notifier) --tables().notifiers;
}

ElementBase* findPrototype(const String& key) {
  const bool isClassName = key[0] >= u'A' && key[0] <= u'Z';
  const Type* type = isClassName || key.contains(u":") ? findType(key.view()) : nullptr;
  return type ? type->prototype.get() : nullptr;
}

ElementBase* findPrototype(const String& parentClass, const String& typeWord) {
  const Type* type = findType(joinForLookUp(parentClass, typeWord));
  return type ? type->prototype.get() : nullptr;
}

LiveObject* findTypeNotifier(const String& parentClass, const String& typeWord) {
  if (tables().notifiers == 0) return nullptr;
  const Type* type = findType(joinForLookUp(parentClass, typeWord));
  return type ? type->notifier.get() : nullptr;
}

WidgetCreator setWidgetCreator(const String& className, const String& theme,
                               WidgetCreator creator) {
  return std::exchange(tables().widgetCreators[makeKey(className, theme)], creator);
}

WidgetCreator getWidgetCreator(const String& className, const String& theme) {
  const auto found = tables().widgetCreators.find(joinForLookUp(className, theme));
  return found == tables().widgetCreators.end() ? nullptr : found->second;
}

void clear() {
  const Tables former = std::exchange(tables(), {});
  for (const auto& [key, type] : former.types) retirePrototype(*type.prototype);
}

}  // namespace Wexel::ElementRegistry
