#include "frame/LibraryStartUp.h"

#include <utility>

#include "frame/Morvane.h"
#include "frame/Shielded.h"
#include "platform/lifetime/Forever.h"
#include "scripting/model/MVGlobals.h"
#include "scripting/objects/ProductClasses.h"

namespace MVScripting {

using namespace KtCore;

LibraryStartUp& LibraryStartUp::get() {
  // Never destroyed: at the process's exit the core may be gone first.
  static lifetime::Forever<LibraryStartUp> instance;
  return *instance;
}

void LibraryStartUp::initialize() {
  if (uses_++ == 0) shielded([&] { setUp(); });
}

void LibraryStartUp::terminate() {
  if (uses_ > 0 && --uses_ == 0) shielded([&] { tearDown(); });
}

orvex::q::QSession LibraryStartUp::session() const {
  return isSetUp_ ? connection_->session() : orvex::q::QSession();
}

void LibraryStartUp::setUp() {
  connection_.emplace(KDXGetGetProcAddress(), nullptr);
  // A host that links this library has its classes and constants already. They stay the host's:
  // this start-up adds none of its own, so that its end takes none away from the host's scripts.
  if (LiveObject::getFactory(Morvane::kClassName)) {
    isSetUp_ = true;
    return;
  }

  if (KtScript::Engine* engine = KtScript::Engine::getCurrent())
    addGlobals(engine->getGlobalObject());

  for (const String& name :
       registerProductClasses(connection_->session(), StartUp::kExternalLibrary)) {
    classNames_.push_back(name);
  }
  Morvane::registerFactory();
  classNames_.push_back(Morvane::kClassName);
  isSetUp_ = true;
}

void LibraryStartUp::addGlobals(LiveObject& global) {
  global_ = &global;
  globals_ = makeRef<MVGlobals>();
  global.addComponent(*globals_);
  classNames_ = MVGlobals::getConstantClassNames();
}

void LibraryStartUp::tearDown() {
  isSetUp_ = false;
  if (global_) global_->removeComponent(*globals_);
  global_ = nullptr;
  globals_ = nullptr;

  const std::vector<String> classNames = std::exchange(classNames_, {});
  for (const String& name : classNames)
    ignoreCode(LiveObject::removeFactory(name), "a class that is not registered needs no removing");
  for (const String& name : classNames) KtScript::Engine::invalidateClassAll(name);
  connection_.reset();
}

}  // namespace MVScripting
