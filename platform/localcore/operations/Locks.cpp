/*
 * Keeps locks as rows that tie an asset to a user, a token and an expiry, and decides when another
 * user's lock stands in the way. respectLock is the check that other operations make before they
 * change a file. lock, unlock and releaseAnyLock walk the named assets with forEachBelow, where
 * the reach decides whether an obstacle is a failure or passed over.
 */
#include "platform/localcore/operations/Locks.h"

#include "platform/localcore/entities/File.h"

namespace localcore {

namespace {

void breakLock(File& file) { file.db().run("DELETE FROM locks WHERE asset = ?", file.id()); }

}  // namespace

void respectLock(File& file, const Flags& flags) {
  // Breaking comes first, so the check below no longer finds the other user's lock. The user's own
  // lock is left alone.
  if (flags.has(Flag::kStealLock) && file.lockState() == orvex::LockState::kRemoteLock)
    breakLock(file);
  if (!flags.has(Flag::kForceIfLocked) && !flags.has(Flag::kClobberLocked))
    file.requireNotLockedByOther();
}

void respectLocks(Entry& entry, const Flags& flags) {
  for (const Ref<File>& file : filesIn(entry, {Flag::kServer})) respectLock(*file, flags);
}

void takeLock(File& file, int32_t seconds, const Flags& flags) {
  if (seconds < 0) fail(StatusCode::kBadParameterPassed, "A lock's duration cannot be negative");
  // A stolen lock needs no deletion, because INSERT OR REPLACE puts the new row in its place.
  if (!flags.has(Flag::kStealLock)) file.requireNotLockedByOther();

  // Renewing one's own lock keeps its token and changes only the expiry.
  const bool renewed = file.lockState() == orvex::LockState::kLocalLock;
  // 0 is stored for no limit; 60 seconds become now plus 60000 milliseconds. The multiplication is
  // in 64 bits, since 3000000 seconds would already overflow 32.
  const int64_t expires =
      seconds == 0 ? 0 : *file.store().now().milliseconds + int64_t{seconds} * 1000;
  file.db().run("INSERT OR REPLACE INTO locks VALUES (?, ?, ?, ?)", file.liveId(),
                file.store().user(),
                renewed ? file.lock().value_or(LockRow{}).token
                        : "lock-" + std::to_string(file.store().newId()),
                expires);
}

void dropOwnLock(File& file) {
  file.db().run("DELETE FROM locks WHERE asset = ? AND user = ?", file.id(), file.store().user());
}

Ref<Status> lock(Project& project, const List<Asset>& assets, int32_t seconds, const Flags& flags) {
  const auto lockFile = [&](File& file, Reach reach) {
    // Untracked files met inside a folder are passed over without a failure.
    if (reach == Reach::kNamed || file.isTracked()) takeLock(file, seconds, flags);
  };
  return forEachBelow(project, assets, {lockFile});
}

Ref<Status> unlock(Project& project, const List<Asset>& assets, const Flags& flags) {
  const auto unlockFile = [&](File& file, Reach reach) {
    if (flags.has(Flag::kStealLock)) breakLock(file);
    // Another user's lock on a file that is only inside a folder is no failure, and dropOwnLock
    // leaves it in place. With kStealLock it is already gone here.
    if (reach == Reach::kNamed) file.requireNotLockedByOther();
    dropOwnLock(file);
  };
  return forEachBelow(project, assets, {unlockFile});
}

Ref<Status> releaseAnyLock(Project& project, const List<Asset>& assets, const Flags&) {
  return forEachBelow(project, assets, {[](File& file, Reach) { breakLock(file); }});
}

}  // namespace localcore
