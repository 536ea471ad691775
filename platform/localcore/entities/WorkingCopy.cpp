/*
 * Keeps a mounted project's working folder in step with the store. The replicas table remembers,
 * for an asset and a mount, the path, version, content and stamp last recorded for the working
 * file. stateOf() compares the file on disk with that replica and with the head version, and the
 * operations consult it before they give up a working file. Within a change of the store, steps
 * that alter the folder register how to undo them, so that disk and database go back together.
 */
#include "platform/localcore/entities/WorkingCopy.h"

#include <algorithm>

#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/store/Stamp.h"

namespace localcore {

using orvex::VersionState;

namespace {

Mount requireMount(Project& project) {
  if (auto mount = project.mount()) return std::move(*mount);
  fail(StatusCode::kNoMountPoint, "The project " + inQuotes(project.name()) + " is not mounted");
}

}  // namespace

// The row behind a working file. read() takes the columns by position, in the same order in which
// record() inserts them.
struct WorkingCopy::Replica {
  Id asset;
  Id mount;
  std::string path;
  int64_t number;
  Content content;
  std::string stamp;

  static Replica read(Columns& columns) {
    return {columns.number(),
            columns.number(),
            columns.text(),
            columns.number(),
            {columns.text(), columns.number()},
            columns.text()};
  }
};

FileState FileState::of(File& file) {
  const auto copy = WorkingCopy::ifMounted(*file.project());
  return copy ? copy->stateOf(file) : FileState();
}

VersionState FileState::versionState() const {
  if (edited) return behind ? VersionState::kConflict : VersionState::kLocalNewer;
  // A file that still lies at its old path after a rename counts as out of date even if its
  // content matches.
  return behind || misplaced ? VersionState::kServerNewer : VersionState::kMatch;
}

void failWouldLoseEdits(File& file) {
  fail(StatusCode::kWouldClobberModified,
       inQuotes(file.path()) + " has changes that are not checked in");
}

WorkingCopy::WorkingCopy(Project& project) : WorkingCopy(project, requireMount(project)) {}

WorkingCopy::WorkingCopy(Project& project, const Mount& mount)
    : project_(project), mount_(mount.id), folder_(mount.path) {}

std::optional<WorkingCopy> WorkingCopy::ifMounted(Project& project) {
  const auto mount = project.mount();
  if (!mount) return std::nullopt;
  return WorkingCopy(project, *mount);
}

// Where the working file is now, which differs from entry.path() after a rename until relocate()
// has moved it. Folders have no replica and are taken to be in place.
std::string WorkingCopy::pathOf(Entry& entry) const {
  const auto replica = entry.isFolder() ? std::nullopt : replicaOf(static_cast<File&>(entry));
  return replica ? replica->path : entry.path();
}

std::optional<struct stat> WorkingCopy::statusOf(File& file) const {
  // The replica's path wins, even for a deleted file. Without a replica, whatever regular file
  // lies at the project's path is taken for this file, unless another replica claims the path.
  if (const auto replica = replicaOf(file)) return fileAt(replica->path);
  if (file.isDeleted()) return std::nullopt;
  const std::string path = file.path();
  return isSpokenFor(path) ? std::nullopt : fileAt(path);
}

// The working file of a deleted asset becomes a new file once it is edited.
bool WorkingCopy::isSpokenFor(const std::string& path) const {
  return std::ranges::any_of(replicasAtOrBelow(path), [this](const Replica& replica) {
    const auto status = fileAt(replica.path);
    return status && (!AssetRow::find(db(), replica.asset)->trash || holds(replica, *status));
  });
}

void WorkingCopy::requireSameKind(Entry& entry) const {
  const std::string path = entry.path();
  // A missing path gives a zero mode, which is neither a regular file nor a directory, so it
  // raises no failure.
  const mode_t mode = folder_.status(path).value_or(WorkingFolder::Status{}).st_mode;
  const bool isOtherKind = entry.isFolder() ? S_ISREG(mode) : S_ISDIR(mode);
  if (isOtherKind && !isSpokenFor(path)) failNameTaken(entry);
}

// Compares three contents: on disk, in the replica (base) and in the head. Take a replica of
// version 3 and a head of 5. A file equal to 3 is behind, one equal to 5 is up to date with number
// 5, and one equal to neither is both edited and behind, hence a conflict.
FileState WorkingCopy::stateOf(File& file, Trust trust) const {
  const auto status = statusOf(file);
  if (!file.isTracked())
    return {.present = status.has_value(), .edited = status.has_value(), .behind = false};
  if (!status) return {};

  const VersionRow head = file.head();
  const auto replica = replicaOf(file);
  // No file has size -1, so without a replica the base equals nothing, and a file that differs
  // from the head counts as a conflict.
  const Content base = replica ? replica->content : Content{"", -1};
  // The empty digest stays if the size fits neither base nor head: the contents then differ anyway
  // and reading the file is spared.
  Content content{"", status->st_size};
  // kContentOnly skips this shortcut, for callers about to destroy something.
  if (replica && trust == Trust::kStamp && replica->stamp == stampOf(*status)) {
    content = base;
  } else if (content.size == base.size || content.size == head.content.size) {
    content = folder_.openFile(pathOf(file)).read();
  }

  const bool isHead = content == head.content;
  return {.present = true,
          .edited = !isHead && content != base,
          .behind = !isHead && base != head.content,
          .misplaced = replica && replica->path != file.path(),
          .number = isHead    ? head.number
                    : replica ? replica->number
                              : 0};
}

Content WorkingCopy::contentOf(File& file) const {
  const auto replica = replicaOf(file);
  const Descriptor working = folder_.openFile(pathOf(file));
  // The stamp is taken from the open descriptor, so it describes the very file that would be read.
  return replica && replica->stamp == stampOf(working.status()) ? replica->content : working.read();
}

VersionRow WorkingCopy::upload(File& file, const std::string& comment) const {
  const std::string path = pathOf(file);
  const Descriptor working = folder_.openFile(path);
  file.track();
  // Taken before the content is read: if the file is saved meanwhile, its stamp no longer matches
  // the record and the next stateOf() looks at the content.
  const std::string stamp = stampBeforeReading(working);
  const VersionRow version = file.addVersion(project_.store().addContent(working), comment);
  record(file, path, version, stamp);
  return version;
}

void WorkingCopy::download(File& file, const Flags& flags) const {
  const VersionRow head = file.head();
  const std::string path = file.path();
  // Moves the working file to its current path first, so that the write below replaces it instead
  // of leaving a second copy at the old path.
  relocate(file);

  // Flag::kClobberExistent gives way to what never was this file's replica: a stray file or a link.
  const bool clobberStranger =
      flags.has(Flag::kClobberExistent) && !replicaOf(file) && !isSpokenFor(path);
  const bool present = statusOf(file).has_value();
  timespec date{};
  const auto fill = [&](const Descriptor& target) {
    project_.store().contents().copyTo(head.content, target);
    // Needs the old working file still at its path, as does the check that follows.
    healStoreFrom(file);
    // As late as can be, for the file may have been saved during the copy.
    if (present && !clobberStranger && !flags.has(Flag::kClobberModified) &&
        stateOf(file, Trust::kContentOnly).edited) {
      failWouldLoseEdits(file);
    }
    date = backdate(target);
  };
  using Existing = WorkingFolder::Existing;
  const bool replaces = present || clobberStranger;
  // kLink, unlike the kMove in remove(), leaves the old file in place, where fill still examines
  // it, while a second name preserves it for a rollback.
  const std::string kept = replaces ? folder_.setAside(path, WorkingFolder::Aside::kLink) : "";
  Descriptor written;
  try {
    written = folder_.write(path, {fill, replaces ? Existing::kReplace : Existing::kKeep});
  } catch (...) {
    // The old file was never moved, so only its second name has to go.
    if (!kept.empty()) folder_.discard(kept);
    throw;
  }
  if (!kept.empty()) {
    keepUntilCommit(kept, path);
  } else {
    // Nothing was there before, so undoing means removing the new file.
    project_.store().onRollback([folder = folder_, path] { folder.removeFile(path); });
  }
  record(file, path, head, stampAfterWriting(written, date));
}

// Records a working file that already equals the head, without writing to it. Any other file is
// left as it is, replica included.
void WorkingCopy::refresh(File& file) const {
  const auto status = statusOf(file);
  if (!status || !file.isTracked()) return;
  const VersionRow head = file.head();
  const auto replica = replicaOf(file);
  const bool known =
      replica && replica->stamp == stampOf(*status) && replica->number == head.number;
  // Either the record is up to date, or the size alone shows that the content is not the head's.
  if (known || status->st_size != head.content.size) return;

  const std::string path = pathOf(file);
  const Descriptor working = folder_.openFile(path);
  const std::string stamp = stampBeforeReading(working);
  if (working.read() == head.content) record(file, path, head, stamp);
}

void WorkingCopy::remove(File& file, const Flags& flags) const {
  // Comes before the removal, while the file can still supply its content.
  healStoreFrom(file);
  const FileState state = stateOf(file, Trust::kContentOnly);
  if (state.edited && !flags.has(Flag::kClobberModified)) failWouldLoseEdits(file);
  if (state.present) {
    const std::string path = pathOf(file);
    // Only a change can be rolled back. Outside one there is nothing to wait for, and the file
    // goes at once.
    if (project_.store().isChanging()) {
      keepUntilCommit(folder_.setAside(path, WorkingFolder::Aside::kMove), path);
    } else {
      folder_.removeFile(path);
    }
  }
  forget(file);
}

void WorkingCopy::makeFolder(const std::string& path) const {
  std::string missing;
  // Climbs to the topmost folder that has to be created. For "a/b/c" with only "a" present,
  // missing ends as "a/b"; a rollback removes "a/b/c", then "a/b", and stops there, or earlier at
  // a folder that cannot be removed.
  for (std::string step = path; !step.empty() && !folder_.status(step); step = parentPath(step))
    missing = step;
  folder_.makeFolder(path);
  if (missing.empty()) return;
  project_.store().onRollback([folder = folder_, path, missing] {
    for (std::string step = path; folder.removeFolder(step) && step != missing;)
      step = parentPath(step);
  });
}

bool WorkingCopy::removeFolder(const std::string& path) const {
  if (!folder_.removeFolder(path)) return false;
  project_.store().onRollback([folder = folder_, path] { folder.makeFolder(path); });
  return true;
}

// Nothing is lost on the way: what is put back is the very file that was there.
void WorkingCopy::keepUntilCommit(const std::string& aside, const std::string& path) const {
  if (aside.empty()) return;
  Store& store = project_.store();
  // Without a change in progress neither callback would be due, so the old file is dropped right
  // away.
  if (!store.isChanging()) return folder_.discard(aside);
  store.onRollback([folder = folder_, aside, path] { folder.putBack(aside, path); });
  store.onCommit([folder = folder_, aside] { folder.discard(aside); });
}

void WorkingCopy::forget(File& file) const {
  db().run("DELETE FROM replicas WHERE asset = ? AND mount = ?", file.id(), mount_);
}

void WorkingCopy::forgetBelow(const std::string& folder) const {
  for (const Replica& replica : replicasAtOrBelow(folder)) {
    // A replica at the very path belongs to a file of that name, not to something inside the
    // folder.
    if (replica.path != folder) forget(fileOf(replica));
  }
}

void WorkingCopy::follow(Entry& entry, const std::string& from) const {
  const std::string to = entry.path();
  if (from == to) return;
  const mode_t mode = folder_.status(from).value_or(WorkingFolder::Status{}).st_mode;
  auto* const file = dynamic_cast<File*>(&entry);
  // Without a replica of its own, the file has no claim to what another asset keeps at the old
  // path.
  if (file && !replicaOf(*file) && isSpokenFor(from)) return;
  // The working file or folder is gone or has become something else, so there is nothing to move
  // and the replicas are dropped.
  if (file && !S_ISREG(mode)) return forget(*file);
  if (!file && !S_ISDIR(mode)) return forgetBelow(from);

  folder_.move(from, to);
  project_.store().onRollback([folder = folder_, from, to] { folder.move(to, from); });
  for (const Replica& replica : replicasAtOrBelow(from)) {
    // Swaps the leading path: from "a/b" to "x", "a/b/c.txt" keeps "/c.txt" and becomes "x/c.txt".
    // For a single file the rest is empty. OR REPLACE deletes a row that breaks a uniqueness rule
    // with the new path, where a plain update would fail.
    db().run("UPDATE OR REPLACE replicas SET path = ? WHERE asset = ? AND mount = ?",
             to + replica.path.substr(from.size()), replica.asset, mount_);
  }
  if (file) refresh(*file);
}

void WorkingCopy::relocate(File& file) const {
  const std::string from = pathOf(file);
  if (from == file.path()) return;
  follow(file, from);
  removeLeftFolders(parentPath(from));
}

void WorkingCopy::catchUp(Folder& folder) const {
  List<File> moved;
  for (const Replica& replica : replicasAtOrBelow(folder.path())) {
    File& file = fileOf(replica);
    if (!file.isDeleted()) {
      // Moves wait until the loop is over, since the removal of deleted files may clear their
      // targets.
      if (file.path() != replica.path) moved.emplace_back(&file);
    } else if (stateOf(file, Trust::kContentOnly).edited) {
      // An edited file stays on disk and loses only its tie to the deleted asset.
      forget(file);
    } else {
      remove(file, {});
      removeLeftFolders(parentPath(replica.path));
    }
  }

  // The second round is for the edited files that the first has made room for.
  for (int round = 0; round < 2; ++round) {
    // Say A, edited, lies at "a" and belongs at "b", while B, clean, is the reverse. In round one
    // A finds "b" taken and stays, then B is removed from "b". In round two A moves to "b".
    for (const Ref<File>& file : moved) vacate(*file, folder);
  }
}

// Files that have traded names are in each other's way. A clean one steps aside, and comes back
// with the download of `folder`. Whatever else is in the way is reported by that download.
void WorkingCopy::vacate(File& file, Folder& folder) const {
  const std::string path = file.path();
  if (pathOf(file) == path) return;
  if (!folder_.status(path)) return relocate(file);
  // Outside the folder nothing would bring the file back, and an edited one would lose its
  // changes, so both stay where they are.
  if (isSpokenFor(path) && file.isWithin(folder) && !stateOf(file, Trust::kContentOnly).edited)
    remove(file, {});
}

File& WorkingCopy::fileOf(const Replica& replica) const {
  return *project_.catalog().entry(replica.asset).as<File>();
}

std::optional<WorkingCopy::Replica> WorkingCopy::replicaOf(File& file) const {
  return db().one<Replica>("SELECT * FROM replicas WHERE asset = ? AND mount = ?", file.id(),
                           mount_);
}

// '0' is the character after '/'.
std::vector<WorkingCopy::Replica> WorkingCopy::replicasAtOrBelow(const std::string& path) const {
  // The empty path is the working folder itself, with every replica of the mount below it.
  if (path.empty()) return db().all<Replica>("SELECT * FROM replicas WHERE mount = ?", mount_);
  // The range from "doc" up to "doc0" takes in "doc" and "doc/x", but also "doc-1" and "doc.txt",
  // as '-' and '.' sort before '/'. The last condition drops those two.
  return db().all<Replica>(
      "SELECT * FROM replicas WHERE mount = ?1 AND path >= ?2 AND path < ?3 AND (path = ?2 OR path "
      "> ?4)",
      mount_, path, path + "0", path + "/");
}

std::optional<struct stat> WorkingCopy::fileAt(const std::string& path) const {
  const auto status = folder_.status(path);
  return status && S_ISREG(status->st_mode) ? status : std::nullopt;
}

bool WorkingCopy::holds(const Replica& replica, const struct stat& status) const {
  // The stamp is compared first because it spares reading the whole file.
  return replica.stamp == stampOf(status) ||
         folder_.openFile(replica.path).read() == replica.content;
}

// A clean working file may be the last sound copy of its version.
void WorkingCopy::healStoreFrom(File& file) const {
  const FileState state = stateOf(file);
  if (!state.present || state.edited) return;
  Store& store = project_.store();
  // For an unedited file the number is that of the version it equals, the head's or the replica's,
  // so its bytes can stand in for the stored ones.
  const auto version = VersionRow::numbered(db(), file.id(), state.number);
  if (version && !store.contents().isSound(version->content))
    store.addContent(folder_.openFile(pathOf(file)));
}

void WorkingCopy::record(File& file, const std::string& path, const VersionRow& version,
                         const std::string& stamp) const {
  // Replaces the earlier replica, so a file has one per mount.
  db().run("INSERT OR REPLACE INTO replicas VALUES (?, ?, ?, ?, ?, ?, ?)", file.id(), mount_, path,
           version.number, version.content.digest, version.content.size, stamp);
}

// Empty folders that the project no longer has would otherwise come back as new ones.
void WorkingCopy::removeLeftFolders(std::string path) const {
  const auto isInProject = [this](const std::string& folder) {
    // Walks down from the root one name at a time: "a/b" looks up "a", then "b" inside it. A name
    // that is not found gives the id of an empty row, and zero ends the walk. The empty path stays
    // at the root and counts as found, so the climb below stops there.
    Id id = project_.row().root;
    for (size_t start = 0; id && start < folder.size();) {
      const size_t end = std::min(folder.find('/', start), folder.size());
      id = AssetRow::findChild(db(), id, folder.substr(start, end - start)).value_or(AssetRow{}).id;
      start = end + 1;
    }
    return id != 0;
  };
  while (!isInProject(path) && removeFolder(path)) path = parentPath(path);
}

}  // namespace localcore
