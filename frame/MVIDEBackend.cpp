#include "frame/MVIDEBackend.h"

#include "frame/MessagingLink.h"

namespace MVScripting {

MVIDEBackend::MVIDEBackend(KtScript::Engine& engine)
    : IDEBackend(MessagingLink::kSpecifier), engine_(&engine) {}

void MVIDEBackend::listEngines(KtCore::String& text) {
  if (engine_->getName().empty()) return;
  text += engine_->getName() + u"\n";
}

}  // namespace MVScripting
