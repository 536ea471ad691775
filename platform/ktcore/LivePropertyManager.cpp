#include "platform/ktcore/LivePropertyManager.h"

namespace KtCore {

LivePropertyManager::LivePropertyManager(std::span<const LivePropertyInfo> table) {
  for (const LivePropertyInfo& row : table) append({row.name, row.id, row.kind, row.signature});
}

const NamedMember* LivePropertyManager::find(const String& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &*found->second;
}

const NamedMember* LivePropertyManager::find(int32_t id) const {
  const auto found = byID_.find(id);
  return found == byID_.end() ? nullptr : &*found->second.front();
}

void LivePropertyManager::registerProperty(const String& name, int32_t id, MemberKind kind,
                                           const String& signature) {
  NamedMember row{name, id, kind, signature};
  unregisterProperty(row.name);
  append(std::move(row));
}

void LivePropertyManager::unregisterProperty(const String& name) {
  const auto found = byName_.find(name);
  if (found == byName_.end()) return;
  const Row row = found->second;
  byName_.erase(found);

  std::vector<Row>& sameID = byID_[row->id];
  std::erase(sameID, row);
  if (sameID.empty()) byID_.erase(row->id);
  rows_.erase(row);
}

void LivePropertyManager::append(NamedMember row) {
  const Row added = rows_.insert(rows_.end(), std::move(row));
  if (!added->name.empty()) byName_.emplace(added->name, added);
  byID_[added->id].push_back(added);
}

}  // namespace KtCore
