/*
 * Lets a script use message headers as properties. A name first gets an id from rowFor, and get
 * and put turn that id back into the name to reach the header. The content is shared with the
 * owning message object, so both switch to another message together.
 */
#include "messaging/script/HeaderObject.h"

namespace KtObjects {

using namespace KtCore;

// Sharing the content keeps it alive for a script that holds on to the headers after their owner
// is gone.
HeaderObject::HeaderObject(std::shared_ptr<ParleynLiveObject::Content> content)
    : LiveObject(kClassName), content_(std::move(content)) {}

// Registers a name when it is first met, so the same name keeps its id from then on.
const NamedMember& HeaderObject::rowFor(const String& name) {
  if (!names_.find(name))
    names_.registerProperty(name, getNextID(), MemberKind::kReadWrite, "string");
  return *names_.find(name);
}

// Succeeds for a name that has no header yet, or a script could not add one by assignment.
Code HeaderObject::getIDForName(const String& name, Member& member) {
  if (name.empty()) return kUndefined;
  const NamedMember& row = rowFor(name);
  member = {row.id, row.kind};
  return kOk;
}

std::vector<NamedMember> HeaderObject::enumerate() {
  std::vector<NamedMember> members;
  for (const auto& header : content_->shown->headers()) members.push_back(rowFor(header.name));
  return members;
}

// Fails with kUndefined both for an unknown id and for a known name whose header does not exist.
Code HeaderObject::get(int32_t id, Variant& result, Error* errors) {
  const NamedMember* row = names_.find(id);
  const auto* header = row ? content_->shown->findHeader(row->name.utf8()) : nullptr;
  if (!header) return setError(kUndefined, id, errors);
  result = String(header->value);
  return kOk;
}

Code HeaderObject::put(int32_t id, const Variant& value, Error* errors) {
  const std::string text = value.getString().utf8();
  const NamedMember* row = names_.find(id);
  if (!row) return setError(kUndefined, id, errors);
  content_->shown->setHeader(row->name.utf8(), text);
  return kOk;
}

}  // namespace KtObjects
