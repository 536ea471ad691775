#include "ui/core/ResourceNameService.h"

namespace Wexel {

std::optional<ResourceNameService::Record> ResourceNameService::findResourceRecord(
    const String& name) const {
  for (const ResourceTable* table : tables_) {
    for (const ResourceRecord* record : table->records) {
      if (name == record->name) return Record{table->type, record};
    }
  }
  return std::nullopt;
}

std::optional<ResourceNameService::Resource> ResourceNameService::findResource(
    const String& name) const {
  return lookupEntry(&ResourceTable::resources, name);
}

std::optional<String> ResourceNameService::getResourceText(const String& name) {
  const auto resource = lookupEntry(&ResourceTable::texts, name);
  return resource ? loadResourceText(*resource) : std::nullopt;
}

std::optional<String> ResourceNameService::findNameForId(std::span<const ResourceEntry> entries,
                                                         int32_t id) {
  for (const ResourceEntry& entry : entries) {
    if (entry.id == id) return entry.name;
  }
  return std::nullopt;
}

std::optional<ResourceNameService::Resource> ResourceNameService::lookupEntry(
    std::span<const ResourceEntry> ResourceTable::*entries, const String& name) const {
  for (const ResourceTable* table : tables_) {
    for (const ResourceEntry& entry : table->*entries) {
      if (name == entry.name) return Resource{table->type, entry.id, entry.extra};
    }
  }
  return std::nullopt;
}

}  // namespace Wexel
