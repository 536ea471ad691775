#include "platform/ktcore/DynamicProperties.h"

#include "platform/ktcore/Context.h"

namespace KtCore {

DynamicProperties::Owner DynamicProperties::currentOwner() const {
  return isPerEngine_ ? Context::getCurrentEngine() : nullptr;
}

template <class Key>
const DynamicProperties::Table* DynamicProperties::findTable(const Key& key) const {
  for (const Owner owner : {currentOwner(), Owner()}) {
    const auto table = tables_.find(owner);
    if (table != tables_.end() && table->second.rows.find(key)) return &table->second;
    if (!owner) break;
  }
  return nullptr;
}

const NamedMember* DynamicProperties::find(const String& name) const {
  const Table* table = findTable(name);
  return table ? table->rows.find(name) : nullptr;
}

const NamedMember* DynamicProperties::find(int32_t id) const {
  const Table* table = findTable(id);
  return table ? table->rows.find(id) : nullptr;
}

void DynamicProperties::appendRows(std::vector<NamedMember>& members) const {
  for (const auto& [owner, table] : tables_) {
    if (owner && owner != currentOwner()) continue;
    members.insert(members.end(), table.rows.rows().begin(), table.rows.rows().end());
  }
}

void DynamicProperties::define(const String& name, int32_t id, MemberKind kind) {
  tables_[currentOwner()].rows.registerProperty(name, id, kind);
}

bool DynamicProperties::get(int32_t id, Variant& result) const {
  const Table* table = findTable(id);
  if (!table) return false;
  const auto value = table->values.find(id);
  result = value == table->values.end() ? Variant() : value->second;
  return true;
}

bool DynamicProperties::put(int32_t id, const Variant& value) {
  const NamedMember* row = find(id);
  if (!row) return false;
  Table& own = tables_[currentOwner()];
  if (!own.rows.find(id)) own.rows.registerProperty(row->name, id, row->kind);
  own.values[id] = value;
  return true;
}

bool DynamicProperties::remove(int32_t id) {
  const auto own = tables_.find(currentOwner());
  const NamedMember* row = own == tables_.end() ? nullptr : own->second.rows.find(id);
  if (!row) return false;

  // Releasing the value may run anything, so it goes last.
  const auto removed = own->second.values.extract(id);
  own->second.rows.unregisterProperty(String(row->name));
  if (own->first && own->second.rows.rows().empty()) tables_.erase(own);
  return true;
}

}  // namespace KtCore
