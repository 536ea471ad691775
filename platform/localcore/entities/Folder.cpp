/*
 * Lists and finds what is in a folder by merging two sources, the rows of the store and the
 * project's working folder when it is mounted. directEntries() collects one level, and entries()
 * filters it and goes deeper if asked. A tracked, live entry hides the item of the same name on
 * disk, so each name comes up once as live.
 */
#include "platform/localcore/entities/Folder.h"

#include <set>

#include "platform/localcore/entities/WorkingCopy.h"

namespace localcore {

namespace {

bool isListed(Entry& entry, const Flags& flags) {
  if (flags.has(Flag::kOnlyFiles) && entry.isFolder()) return false;
  if (flags.has(Flag::kSuppressNormal) && !entry.isDeleted()) return false;
  return !flags.only(Flag::kLocal) || entry.workingStatus();
}

}  // namespace

List<Entry> Folder::entries(const Flags& flags) {
  List<Entry> listed;
  for (const Ref<Entry>& entry : directEntries(flags)) {
    if (isListed(*entry, flags)) listed.push_back(entry);
    // Folders are entered even when isListed() left them out; otherwise kOnlyFiles with kAllLevels
    // would miss the files inside them.
    if (!entry->isFolder() || !flags.has(Flag::kAllLevels)) continue;
    for (Ref<Entry>& below : entry.as<Folder>()->entries(flags)) listed.push_back(std::move(below));
  }
  return listed;
}

List<Entry> Folder::directEntries(const Flags& flags) {
  List<Entry> entries;
  std::set<std::string> trackedNames;
  // A folder in the trash holds what went there with it.
  const Id trash = isTracked() ? row().trash : 0;
  // In a folder with trash 7, a child with 7 is listed, while one with 5 went there separately and
  // needs kShowDeleted. In a live folder the value is 0, which picks the live children.
  for (const AssetRow& row : AssetRow::childrenOf(db(), id())) {
    if (row.trash == trash || flags.has(Flag::kShowDeleted))
      entries.push_back(catalog().entry(row));
    // Names in the trash do not count, so a new file on disk may reuse one and still be listed.
    if (!row.trash) trackedNames.insert(row.name);
  }

  const auto copy = WorkingCopy::ifMounted(*project());
  if (!copy || trash || flags.only(Flag::kServer)) return entries;
  const std::string here = path();
  for (const auto& [name, isFolder] : copy->folder().list(here)) {
    if (trackedNames.contains(name) || copy->isSpokenFor(joinPath(here, name))) continue;
    entries.push_back(catalog().untrackedEntry(*this, name, isFolder));
  }
  return entries;
}

Ref<Entry> Folder::child(const std::string& name) {
  checkName(name);
  if (const auto row = AssetRow::findChild(db(), id(), name)) return catalog().entry(*row);

  const auto copy = WorkingCopy::ifMounted(*project());
  const std::string there = joinPath(path(), name);
  const auto status = copy ? copy->folder().status(there) : std::nullopt;
  // A status implies a mounted copy, so `copy` can be dereferenced in the last test. Links,
  // sockets and other special files are treated as absent.
  if (!status || !(S_ISREG(status->st_mode) || S_ISDIR(status->st_mode)) ||
      copy->isSpokenFor(there))
    return nullptr;
  return catalog().untrackedEntry(*this, name, S_ISDIR(status->st_mode));
}

void Folder::requireAsParent() {
  project()->requireExists();
  if (isTracked() ? isDeleted() : !workingStatus())
    fail(StatusCode::kNoSuchParent, "The folder is gone");
}

std::optional<struct stat> Folder::workingStatus() {
  const auto copy = WorkingCopy::ifMounted(*project());
  const auto status = copy && !isDeleted() ? copy->folder().status(path()) : std::nullopt;
  return status && S_ISDIR(status->st_mode) ? status : std::nullopt;
}

void failNameTaken(Entry& holder) {
  // The status tells what holds the name, not what the caller wanted to put there.
  fail(holder.isFolder() ? StatusCode::kCollectionAlreadyExists
                         : StatusCode::kNonCollectionAlreadyExists,
       inQuotes(holder.path()) + " exists already");
}

}  // namespace localcore
