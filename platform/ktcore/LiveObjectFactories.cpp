// The registry of class objects.

#include <map>

#include "platform/ktcore/LiveObject.h"
#include "platform/lifetime/Forever.h"

namespace KtCore {
namespace {

struct Registry {
  std::map<String, Ref<LiveObject>> classObjects;
  Broadcaster broadcaster;
};

// Never destroyed: a host may exit without ending the library.
Registry& registry() {
  static lifetime::Forever<Registry> instance;
  return *instance;
}

void announce(int32_t change, LiveObject& classObject) {
  DataMessage message(change, &classObject);
  registry().broadcaster.broadcast(message);
}

}  // namespace

Code LiveObject::addFactory(LiveObject& classObject) {
  if (classObject.getClassName().empty()) return kBadArgument;
  const Ref added = &classObject;
  ignoreCode(removeFactory(added->getClassName()),
             "a class that is not registered needs no removing");
  added->isFactory_ = true;
  registry().classObjects[added->getClassName()] = added;
  announce(kFactoryAdded, *added);
  return kOk;
}

LiveObject* LiveObject::getFactory(const String& className) {
  const auto found = registry().classObjects.find(className);
  return found == registry().classObjects.end() ? nullptr : found->second.get();
}

Code LiveObject::removeFactory(const String& className) {
  const auto removed = registry().classObjects.extract(className);
  if (!removed) return kUndefined;
  announce(kFactoryRemoved, *removed.mapped());
  return kOk;
}

std::vector<Ref<LiveObject>> LiveObject::getFactories() {
  std::vector<Ref<LiveObject>> classObjects;
  for (const auto& [name, classObject] : registry().classObjects)
    classObjects.push_back(classObject);
  return classObjects;
}

Broadcaster& LiveObject::getFactoryBroadcaster() { return registry().broadcaster; }

}  // namespace KtCore
