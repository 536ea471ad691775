#include "platform/ktscript/InitTerm.h"

#include "platform/ktscript/Engine.h"
#include "platform/ktscript/FileObject.h"

namespace KtScript {
namespace {

int users = 0;

}  // namespace

void InitTerm::init() {
  if (users++ == 0) KtCore::LiveObject::addFactory(*KtCore::makeRef<FileObject>());
}

void InitTerm::exit() {
  if (users == 0 || --users > 0) return;
  for (const KtCore::Ref<Engine>& engine : Engine::getAll()) engine->shutdown();
  KtCore::LiveObject::removeFactory(FileObject::kClassName);
}

bool InitTerm::isInitialized() { return users > 0; }

}  // namespace KtScript
