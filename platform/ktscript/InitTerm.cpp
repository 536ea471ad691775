/*
 * Counts its users, so that the first init registers the script class and the last exit shuts the
 * engines down before removing it.
 */
#include "platform/ktscript/InitTerm.h"

#include "platform/ktscript/Engine.h"
#include "platform/ktscript/FileObject.h"

namespace KtScript {
namespace {

int users = 0;

}  // namespace

void InitTerm::init() {
  if (users++ == 0)
    ignoreCode(KtCore::LiveObject::addFactory(*KtCore::makeRef<FileObject>()),
               "only a class without a name is refused");
}

void InitTerm::exit() {
  // An exit without an init does nothing, which keeps the count from going below zero.
  if (users == 0 || --users > 0) return;
  for (const KtCore::Ref<Engine>& engine : Engine::getAll()) engine->shutdown();
  ignoreCode(KtCore::LiveObject::removeFactory(FileObject::kClassName),
             "a class that is not registered needs no removing");
}

bool InitTerm::isInitialized() { return users > 0; }

}  // namespace KtScript
