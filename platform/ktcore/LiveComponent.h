#pragma once

#include <vector>

#include "platform/ktcore/LiveBase.h"

namespace KtCore {

// Serves a group of members for the live objects it is added to. One component may have many
// owners, so every operation is told which one is meant. kUndefined means "ask the next".
class LiveComponent : public LiveBase {
 public:
  // These answer from the property manager; override them to narrow or widen what it knows.
  // The owner hands a component only the ids for which `getType` is not kNone.
  virtual Code getIDForName(LiveObject& owner, const String& name, Member& member);
  virtual Code getNameForID(LiveObject& owner, int32_t id, String& name);
  virtual MemberKind getType(LiveObject& owner, int32_t id);
  virtual void enumerate(LiveObject& owner, std::vector<NamedMember>& members);

  virtual Code get(LiveObject& owner, int32_t id, Variant& result, Error* errors);
  virtual Code put(LiveObject& owner, int32_t id, const Variant& value, Error* errors);
  virtual Code call(LiveObject& owner, int32_t id, const Array& args, Variant& result,
                    Error* errors);
};

}  // namespace KtCore
