#pragma once

#include <duktape.h>

#include "platform/ktcore/LiveObject.h"

namespace KtScript {

class Runtime;

// C++'s view of an engine's global object. The scripts' own stays a plain object, since a Proxy
// would lose function declarations; class objects and the members of components are mirrored into
// it, and scripts may overwrite them. Invalid once the engine has ended.
class GlobalObject final : public KtCore::LiveObject {
 public:
  explicit GlobalObject(Runtime& runtime);

  void setUp();

  void invalidate() override;
  void addComponent(KtCore::LiveComponent& component) override;
  void removeComponent(KtCore::LiveComponent& component) override;
  KtCore::Code getIDForName(const KtCore::String& name, KtCore::Member& member) override;
  KtCore::Code createIDForName(const KtCore::String& name, int32_t& id,
                               KtCore::MemberKind kind) override;
  KtCore::Code get(int32_t id, KtCore::Variant& result, KtCore::Error* errors) override;
  KtCore::Code put(int32_t id, const KtCore::Variant& value, KtCore::Error* errors) override;
  bool notify(KtCore::Message& message) override;

 private:
  // Runs `body(context)` with the global object and `name` on the stack.
  template <class Body>
  KtCore::Code withGlobal(const KtCore::String& name, KtCore::Error* errors, Body body);

  void mirrorClassObject(KtCore::LiveObject& classObject);
  void mirrorMember(const KtCore::String& name);

  Runtime& runtime_;
};

}  // namespace KtScript
