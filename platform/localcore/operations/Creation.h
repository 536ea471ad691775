// New files and folders. They appear in the working folder too, when the project is mounted.
#pragma once

#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/operations/Batch.h"

namespace localcore {

struct NewFile {
  const std::string& name;
  const std::string& comment;
  const std::string& contentPath;  // empty for an empty file
  const std::string& mimeType;     // empty to go by the name
  std::string_view xmp;
  const AttributeList& metadata;
};

Ref<Folder> createFolder(Project& project, Folder& parent, const std::string& name,
                         const Flags& flags);
Ref<File> createFile(Project& project, Folder& parent, const NewFile& wanted, const Flags& flags);

// The copy starts at version 1 with what the server has; the source may be a version, and may be
// another project's. For the inside of a change.
Ref<Entry> copyInto(Folder& destination, const std::string& name, Asset& source,
                    const Flags& flags);

Ref<Status> copyAssets(Project& project, const List<Asset>& assets, Folder& destination,
                       Container& copies, const Flags& flags);
Ref<Entry> duplicate(Project& project, Asset& asset, const std::string& name, const Flags& flags);

// Fails unless the name is free in the folder. With Flag::kClobberExistent whatever has it goes to
// the trash, provided that it does not hold `keep`.
void makeRoom(Folder& folder, const std::string& name, const Flags& flags, Entry* keep = nullptr);

}  // namespace localcore
