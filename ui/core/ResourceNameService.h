#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ui/core/Types.h"

namespace Wexel {

struct ResourceEntry {
  const char* name;
  int32_t id;
  int32_t extra = 0;
};

// The start of a record of the host's own making.
struct ResourceRecord {
  const char* name;
};

// Names for resources of one type.
struct ResourceTable {
  uint32_t type = 0;
  std::span<const ResourceRecord* const> records = {};
  std::span<const ResourceEntry> resources = {};
  std::span<const ResourceEntry> texts = {};
};

// Finds the host's images and texts by name. Names are compared exactly, and the table that was
// added first wins. Tables are not copied: they must outlive the service.
class ResourceNameService {
 public:
  struct Resource {
    uint32_t type;
    int32_t id;
    int32_t extra;
  };

  struct Record {
    uint32_t type;
    const ResourceRecord* record;
  };

  explicit ResourceNameService(const ResourceTable& firstTable) : tables_{&firstTable} {}
  virtual ~ResourceNameService() = default;

  void addResourceTable(const ResourceTable& table) { tables_.push_back(&table); }

  std::optional<Record> findResourceRecord(const String& name) const;
  std::optional<Resource> findResource(const String& name) const;
  std::optional<String> getResourceText(const String& name);

  static std::optional<String> findNameForId(std::span<const ResourceEntry> entries, int32_t id);

 protected:
  virtual std::optional<String> loadResourceText(const Resource& resource) = 0;

 private:
  std::optional<Resource> lookupEntry(std::span<const ResourceEntry> ResourceTable::*entries,
                                      const String& name) const;

  std::vector<const ResourceTable*> tables_;
};

}  // namespace Wexel
