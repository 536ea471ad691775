#pragma once

#include "platform/localcore/entities/Entry.h"

namespace localcore {

class Folder : public Entry {
 public:
  using Kind = QCFolder;

  Folder(Catalog& catalog, Id project, Id id) : Entry(catalog, project, id) {}

  // The tracked entries and then the untracked ones, each by name. The flags may narrow that or go
  // down all levels.
  List<Entry> entries(const Flags& flags = {});
  // Tracked or not, but not in the trash; null when there is none.
  Ref<Entry> child(const std::string& name);

  // Fails unless something can be put into it.
  void requireAsParent();

  bool isFolder() const override { return true; }
  std::optional<struct stat> workingStatus() override;
  List<Node> children(const Flags& flags) override { return listOf<Node>(entries(flags)); }

 private:
  List<Entry> directEntries(const Flags& flags);
};

[[noreturn]] void failNameTaken(Entry& holder);

}  // namespace localcore
