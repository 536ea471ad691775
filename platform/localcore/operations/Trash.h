#pragma once

#include "platform/localcore/operations/Batch.h"

namespace localcore {

// Fails when deleting the entry would take an edited working file along.
void requireNoEdits(Entry& entry);

// Puts the entry into the trash and removes its working files; see docs/store.md for the flags.
// For the inside of a change.
void deleteEntry(Entry& entry, const Flags& flags);

Ref<Status> deleteAssets(Project& project, const List<Asset>& assets, const Flags& flags);

// Brings back each asset with what was deleted along with it.
Ref<Status> undeleteAssets(Project& project, const List<Asset>& assets, const Flags& flags);

}  // namespace localcore
