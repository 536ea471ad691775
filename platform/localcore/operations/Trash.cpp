/*
 * Deletes entries into the trash and brings them back. The trash column of an asset is 0 while it
 * is live, and otherwise holds the id of the entry whose deletion took it along, which is how
 * undelete finds everything that went together. Both batch functions order their assets by depth
 * first, since what happens to a folder decides what is left to do for its content.
 */
#include "platform/localcore/operations/Trash.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/entities/WorkingCopy.h"
#include "platform/localcore/operations/Locks.h"

namespace localcore {

namespace {

// The entry first, and a folder before its content.
List<Entry> treeOf(Entry& entry, const Flags& flags) {
  List<Entry> tree = entry.isFolder() ? static_cast<Folder&>(entry).entries(flags) : List<Entry>();
  tree.emplace(tree.begin(), &entry);
  return tree;
}

// Untracked files stay where they are, unless they are what is to be deleted.
List<Entry> deletedWith(Entry& entry) {
  return treeOf(
      entry, entry.isTracked() ? Flags{Flag::kAllLevels, Flag::kServer} : Flags{Flag::kAllLevels});
}

void removeWorkingFiles(const WorkingCopy& copy, Entry& entry, const Flags& flags) {
  // Looks through the whole tree before the first removal, so one edited file deep inside leaves
  // all the others in place.
  if (!flags.has(Flag::kClobberModified)) requireNoEdits(entry);
  const List<Entry> tree = deletedWith(entry);
  for (const Ref<File>& file : only<File>(tree)) copy.remove(*file, flags);

  const List<Folder> folders = only<Folder>(tree);
  // The tree has a folder before its content, so going backwards empties inner folders first: a/b
  // goes before a.
  for (const Ref<Folder>& folder : std::views::reverse(folders)) copy.removeFolder(folder->path());
}

void moveToTrash(Entry& entry) {
  // Each item gets the id of the entry, not its own: deleting folder 7 with files 8 and 9 sets
  // trash to 7 in all three rows.
  for (const Ref<Entry>& item : treeOf(entry, {Flag::kAllLevels, Flag::kServer})) {
    entry.db().run("UPDATE assets SET trash = ? WHERE id = ?", entry.id(), item->id());
    entry.db().run("DELETE FROM locks WHERE asset = ?", item->id());
    entry.db().run(
        "DELETE FROM replicas WHERE asset = ? AND mount IN (SELECT id FROM mounts WHERE user = ?)",
        item->id(), entry.store().user());
  }
}

void undelete(Entry& entry) {
  if (!entry.row().trash) return;
  const Ref<Folder> folder = entry.folder();
  folder->requireAsParent();
  // An untracked namesake stays: the file then shows as it stands to the one that comes back.
  if (const Ref<Entry> holder = folder->child(entry.name())) {
    if (holder->isTracked() || holder->isFolder() != entry.isFolder()) failNameTaken(*holder);
  }
  entry.db().run("UPDATE assets SET trash = 0 WHERE project = ? AND trash = ?", entry.row().project,
                 entry.id());

  // With no working folder mounted, only the rows change. A folder comes before its content, so it
  // is made before files are downloaded into it. A file already on disk is refreshed, not
  // overwritten.
  const auto copy = WorkingCopy::ifMounted(*entry.project());
  for (const Ref<Entry>& item :
       copy ? treeOf(entry, {Flag::kAllLevels, Flag::kServer}) : List<Entry>()) {
    if (item->isFolder()) {
      copy->makeFolder(item->path());
    } else if (!item->workingStatus()) {
      copy->download(*item.as<File>(), {});
    } else {
      copy->refresh(*item.as<File>());
    }
  }
}

bool isGone(Asset& asset) {
  return asset.id() ? !AssetRow::find(asset.db(), asset.id()) : !asset.exists(Aspect::kLocal);
}

// Shallowest first, so that the order in which a folder and its content are named does not matter.
List<Asset> foldersFirst(List<Asset> assets) {
  // Counts the rows from the asset up to the top: 1 for a root, 2 for what lies in it, 0 for an
  // asset without a row.
  std::ranges::stable_sort(assets, {}, [](const Ref<Asset>& asset) {
    int depth = 0;
    for (auto row = AssetRow::find(asset->db(), asset->id()); row;
         row = AssetRow::find(asset->db(), row->parent))
      ++depth;
    return depth;
  });
  return assets;
}

}  // namespace

void requireNoEdits(Entry& entry) {
  for (const Ref<File>& file : only<File>(deletedWith(entry))) {
    if (FileState::of(*file).edited) failWouldLoseEdits(*file);
  }
}

void deleteEntry(Entry& entry, const Flags& flags) {
  if (entry.isRoot()) fail(StatusCode::kForbidden, "A project's root cannot be deleted");
  const bool onServer = entry.isTracked() && !flags.only(Flag::kLocal);

  // An entry that is already in the trash skips all this, yet can still be removed for good below.
  if (!entry.isDeleted()) {
    entry.requirePresent();
    if (onServer) respectLocks(entry, flags);
    const auto copy = WorkingCopy::ifMounted(*entry.project());
    if (copy && !flags.only(Flag::kServer)) removeWorkingFiles(*copy, entry, flags);
    if (onServer) moveToTrash(entry);
  }
  if (onServer && flags.has(Flag::kDeletePermanentOnServer)) {
    entry.db().run("DELETE FROM assets WHERE id = ?", entry.id());
  }
}

Ref<Status> deleteAssets(Project& project, const List<Asset>& assets, const Flags& flags) {
  // Tells assets that were missing from the start from those that vanish during this call. Given a
  // folder and a file in it, the folder goes first, and the file then counts as done instead of
  // failing as missing.
  std::set<Asset*> goneBefore;
  for (const Ref<Asset>& asset : assets) {
    if (isGone(*asset)) goneBefore.insert(asset.get());
  }
  return forEach(project, foldersFirst(assets), [&](Asset& asset) {
    Entry& entry = project.ownEntry(asset);
    const bool wentWithItsFolder = isGone(entry) && !goneBefore.contains(&asset);
    if (!wentWithItsFolder) deleteEntry(entry, flags);
  });
}

Ref<Status> undeleteAssets(Project& project, const List<Asset>& assets, const Flags&) {
  return forEach(project, foldersFirst(assets),
                 [&](Asset& asset) { undelete(project.ownEntry(asset)); });
}

}  // namespace localcore
