#include "platform/ktcore/LiveComponent.h"

namespace KtCore {

Code LiveComponent::getIDForName(LiveObject&, const String& name, Member& member) {
  const NamedMember* row = findRow(name);
  if (!row) return kUndefined;
  member = {row->id, row->kind};
  return kOk;
}

Code LiveComponent::getNameForID(LiveObject&, int32_t id, String& name) {
  const NamedMember* row = findRow(id);
  if (!row) return kUndefined;
  name = row->name;
  return kOk;
}

MemberKind LiveComponent::getType(LiveObject&, int32_t id) {
  const NamedMember* row = findRow(id);
  return row ? row->kind : MemberKind::kNone;
}

void LiveComponent::enumerate(LiveObject&, std::vector<NamedMember>& members) {
  appendRows(members);
}

Code LiveComponent::get(LiveObject&, int32_t, Variant&, Error*) { return kUndefined; }

Code LiveComponent::put(LiveObject&, int32_t, const Variant&, Error*) { return kUndefined; }

Code LiveComponent::call(LiveObject&, int32_t, const Array&, Variant&, Error*) {
  return kUndefined;
}

}  // namespace KtCore
