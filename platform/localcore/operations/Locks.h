#pragma once

#include "platform/localcore/operations/Batch.h"

namespace localcore {

// Fails when another user has locked the file, unless the flags pass over the lock
// (kForceIfLocked, kClobberLocked) or break it (kStealLock).
void respectLock(File& file, const Flags& flags);
// The same for every file in the entry.
void respectLocks(Entry& entry, const Flags& flags);

// For the inside of a change. A duration of 0 seconds is unlimited.
void takeLock(File& file, int32_t seconds, const Flags& flags);
void dropOwnLock(File& file);

Ref<Status> lock(Project& project, const List<Asset>& assets, int32_t seconds, const Flags& flags);
// Edits stay. Another user's lock is a failure.
Ref<Status> unlock(Project& project, const List<Asset>& assets, const Flags& flags);
Ref<Status> releaseAnyLock(Project& project, const List<Asset>& assets, const Flags& flags);

}  // namespace localcore
