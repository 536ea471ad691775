#pragma once

#include "messaging/debugger/IDEBackend.h"

namespace MVScripting {

// The debugger of the library's own engines. It shows the IDE one engine only, the one that it is
// bound to, whose name must stay valid while it is bound.
class MVIDEBackend final : public KtObjects::IDEBackend {
 public:
  explicit MVIDEBackend(KtScript::Engine& engine);

  void bind(KtScript::Engine& engine) { engine_ = &engine; }
  const KtScript::Engine* bound() const { return engine_; }

  void listEngines(KtCore::String& text) override;

 private:
  KtScript::Engine* engine_;
};

}  // namespace MVScripting
