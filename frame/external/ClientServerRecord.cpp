#include "frame/external/ClientServerRecord.h"

#include <morvane/plugin.h>

#include <cstring>
#include <new>
#include <utility>

#include "frame/external/CClientObject.h"
#include "frame/external/LibraryCall.h"
#include "frame/external/ServerTable.h"
#include "platform/ktscript/Engine.h"

namespace KtObjects {

using namespace KtCore;

namespace {

// The interfaces whose classes are registered: one library's code never registers twice.
std::set<ClientServerRecord::ClientInterface> registeredInterfaces;

// Whether scripts reach the name already: as another class, or as a global of an engine, which the
// engine, a global component such as `print`, or a script defined. A class would take the name over
// in every engine, and its end would take it away from them.
bool isTaken(const String& name) {
  if (LiveObject::getFactory(name)) return true;
  for (const Ref<KtScript::Engine>& engine : KtScript::Engine::getAll()) {
    Member member;
    if (engine->getGlobalObject().getIDForName(name, member) == kOk) return true;
  }
  return false;
}

}  // namespace

Ref<ClientServerRecord> ClientServerRecord::create(ClientInterface clientInterface,
                                                   Allocate allocate, Release release) {
  if (!registeredInterfaces.insert(clientInterface).second) return nullptr;
  return Ref<ClientServerRecord>::adopt(new ClientServerRecord(clientInterface, allocate, release));
}

ClientServerRecord::ClientServerRecord(ClientInterface clientInterface, Allocate allocate,
                                       Release release)
    : clientInterface_(clientInterface),
      allocate_(allocate ? allocate : Heap::allocate),
      release_(release ? release : Heap::free) {}

Code ClientServerRecord::registerClasses() {
  const LibraryCall scope;
  return clientInterface_(kClientInterfaceRegister, &kServerTable, handle());
}

void ClientServerRecord::unregisterClasses() {
  hasEnded_ = true;
  registeredInterfaces.erase(clientInterface_);
  for (const auto& [name, classObject] : std::exchange(classes_, {})) {
    // Another plug-in may have taken the name since.
    if (classObject == LiveObject::getFactory(name))
      ignoreCode(LiveObject::removeFactory(name),
                 "a class that is not registered needs no removing");
  }
  for (const Ref<CClientObject>& object :
       std::vector<Ref<CClientObject>>(objects_.begin(), objects_.end())) {
    object->invalidate();
  }

  const LibraryCall scope;
  clientInterface_(kClientInterfaceUnregister, &kServerTable, handle());
}

Code ClientServerRecord::addClass(const String& name, const ClientObjectCallbacks* callbacks) {
  if (hasEnded_ || classes_.contains(name)) return kInvalidObject;
  if (name.empty()) return kBadArgument;
  if (isTaken(name)) return kInvalidObject;
  const Ref classObject = makeRef<CClientObject>(name, *this, callbacks);
  classes_[name] = classObject;
  return LiveObject::addFactory(*classObject);
}

std::vector<String> ClientServerRecord::getClassNames() const {
  std::vector<String> names;
  for (const auto& [name, classObject] : classes_) names.push_back(name);
  return names;
}

char* ClientServerRecord::copyText(const String& text) const {
  const std::string bytes = text.utf8();
  void* copy = allocate_(bytes.size() + 1);
  if (!copy) throw std::bad_alloc();
  return static_cast<char*>(std::memcpy(copy, bytes.c_str(), bytes.size() + 1));
}

void ClientServerRecord::freeText(char* text) const {
  if (text) release_(text);
}

}  // namespace KtObjects
