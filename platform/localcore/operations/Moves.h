// Moving and renaming. An asset keeps its id and its history, and its working copy follows.
#pragma once

#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/operations/Batch.h"

namespace localcore {

// Which entries of a folder go along. When only some do, the folder stays with the rest and a new
// one takes them.
struct Exceptions {
  List<Asset> listed;
  bool include = false;  // true takes only the listed ones, false leaves them behind
};

Ref<Status> moveAssets(Project& project, const List<Asset>& assets, const Exceptions& exceptions,
                       Folder& destination, Container& moved, const Flags& flags);

Ref<Entry> renameAsset(Project& project, Asset& asset, const Exceptions& exceptions,
                       const std::string& name, const Flags& flags);

// Fails for what no flag allows: another project's entry, a deleted one, the root, or a folder that
// holds the destination.
void requireMovable(Entry& entry, Folder& destination);

}  // namespace localcore
