/*
 * Adds to an entry what only files have: versions, a MIME type, a lock and a group of alternates.
 * Content changes by adding a version with the next number; the newest one is the head, and the
 * versions are also the file's children in the browsing tree. Locks are judged against the store's
 * current user and time at each call.
 */
#include "platform/localcore/entities/File.h"

#include "platform/localcore/entities/User.h"
#include "platform/localcore/entities/WorkingCopy.h"
#include "platform/localcore/values/MimeTypes.h"

namespace localcore {

using orvex::LockState;

VersionRow File::head() { return VersionRow::newestOf(db(), row().id).value(); }

List<Version> File::versions() {
  List<Version> versions;
  for (const Id version :
       db().all<Id>("SELECT id FROM versions WHERE asset = ? ORDER BY number", row().id)) {
    versions.push_back(Version::of(*this, version));
  }
  return versions;
}

VersionRow File::addVersion(const Content& content, const std::string& comment) {
  const auto newest = VersionRow::newestOf(db(), id());
  // Numbers start at 1 and go up from the newest, so after version 4 comes 5.
  const VersionRow added{store().newId(), id(),           newest ? newest->number + 1 : 1, content,
                         comment,         store().user(), *store().now().milliseconds};
  db().run("INSERT INTO versions VALUES (?, ?, ?, ?, ?, ?, ?, ?)", added.id, added.asset,
           added.number, content.digest, content.size, comment, added.user, added.created);
  return added;
}

// An untracked file has no stored type, so it is derived from the name, as track() does for the
// new row.
std::string File::mimeType() { return isTracked() ? row().mimeType : mimeTypeFor(name()); }

void File::setMimeType(const std::string& type) {
  db().run("UPDATE assets SET mime_type = ? WHERE id = ?", type, liveId());
}

std::optional<LockRow> File::lock() {
  // An expiry of 0 means that the lock does not run out. An expired row may still be in the table,
  // but it counts as no lock.
  return db().one<LockRow>(
      "SELECT user, token FROM locks WHERE asset = ? AND (expires = 0 OR expires > ?)", id(),
      *store().now().milliseconds);
}

LockState File::lockState() {
  const auto held = lock();
  if (!held) return LockState::kNoLock;
  return held->user == store().user() ? LockState::kLocalLock : LockState::kRemoteLock;
}

void File::requireNotLockedByOther() {
  const auto held = lock();
  if (!held || held->user == store().user()) return;
  fail(StatusCode::kLockedByOther,
       inQuotes(path()) + " is locked by " + catalog().byId<User>(held->user)->name());
}

List<File> File::alternates() {
  if (!isTracked() || isDeleted()) return {};
  List<File> group;
  // Files outside a group have 0 in `alternates`; without the test for that, they would all match
  // each other.
  for (const Id member :
       db().all<Id>("SELECT id FROM assets WHERE alternates = ? AND alternates <> 0 AND trash = 0 "
                    "ORDER BY preferred DESC, id",
                    row().alternates)) {
    group.push_back(catalog().entry(member).as<File>());
  }
  // A group can shrink to one when its other members are in the trash, and then it counts as none.
  return group.size() > 1 ? group : List<File>();
}

std::optional<struct stat> File::workingStatus() {
  const auto copy = WorkingCopy::ifMounted(*project());
  return copy ? copy->statusOf(*this) : std::nullopt;
}

List<Node> File::children(const Flags&) {
  return isTracked() ? listOf<Node>(versions()) : List<Node>();
}

}  // namespace localcore
