/*
 * Hands out the objects for entries, stored ones by the id of their row and untracked ones by
 * parent, name and kind. An untracked object that gains a row is kept and moved from one map to
 * the other, and a rollback moves it back. The store opens on first use, and notices of changes
 * wait for its commit.
 */
#include "platform/localcore/entities/Catalog.h"

#include <filesystem>

#include "platform/localcore/entities/File.h"
#include "platform/localcore/entities/Folder.h"

namespace localcore {

Catalog::Catalog() : folder_(Store::defaultFolder()), userName_(loginName()) {}

Store& Catalog::store() {
  if (closed_) fail(StatusCode::kRequestError, "The session has ended");
  if (!store_) store_.emplace(folder_, userName_);
  return *store_;
}

void Catalog::close() {
  // Set first, so that store() fails from here on and cannot open the store again.
  closed_ = true;
  while (notifier_.pop()) continue;
  objects_.clear();
  untracked_.clear();
  store_.reset();
  for (const std::string& folder : std::exchange(scratchFolders_, {})) {
    std::error_code ignored;
    // With an error code a folder that cannot be removed does not throw, and the others still get
    // their turn.
    std::filesystem::remove_all(folder, ignored);
  }
}

void Catalog::change(const std::function<void()>& change, NotifyType type) {
  store().write([&] {
    change();
    notifyOnCommit(type);
  });
}

void Catalog::notifyOnCommit(NotifyType type) {
  store().onCommit([this, type] { notifier_.post(type); });
}

Ref<Entry> Catalog::entry(const AssetRow& row) {
  const std::string key = std::to_string(row.id);
  // Only an id without an object may adopt one; otherwise two objects would stand for the same
  // row.
  if (!objects_.contains(key)) {
    if (Ref<Entry> adopted = adoptUntracked(row)) return adopted;
  }
  if (row.isFolder) return intern<Folder>(key, row.project, row.id);
  return intern<File>(key, row.project, row.id);
}

Ref<Entry> Catalog::entry(Id id) {
  const auto row = AssetRow::find(store().db(), id);
  return row ? entry(*row) : nullptr;
}

Ref<Entry> Catalog::untrackedEntry(Folder& parent, const std::string& name, bool isFolder) {
  Ref<Entry>& entry = untracked_[{&parent, name, isFolder}];
  if (!entry) {
    const Id none = 0;
    entry = isFolder ? Ref<Entry>(make<Folder>(*this, parent.projectId_, none))
                     : make<File>(*this, parent.projectId_, none);
    entry->untrackedParent_ = Ref(&parent);
    entry->untrackedName_ = name;
  }
  return entry;
}

void Catalog::moveUntracked(Entry& entry, Folder& parent, const std::string& name) {
  const auto place = [this, entry = Ref(&entry)](const Ref<Folder>& parent,
                                                 const std::string& name) {
    // The key is computed from the entry's fields, so the old one has to be erased before they
    // change.
    untracked_.erase(placeOf(*entry));
    entry->untrackedParent_ = parent;
    entry->untrackedName_ = name;
    untracked_[placeOf(*entry)] = entry;
  };
  // Binds copies of the old parent and name, so it has to run before the move.
  store().onRollback(std::bind_front(place, entry.untrackedParent_, entry.untrackedName_));
  place(Ref(&parent), name);
}

Catalog::Place Catalog::placeOf(const Entry& untracked) {
  return {untracked.untrackedParent_.get(), untracked.untrackedName_, untracked.isFolder()};
}

Ref<Entry> Catalog::adoptUntracked(const AssetRow& row) {
  if (untracked_.empty() || !row.parent || row.trash) return nullptr;
  const auto found =
      untracked_.find({entry(row.parent).as<Folder>().get(), row.name, row.isFolder});
  if (found == untracked_.end()) return nullptr;

  // Holds a reference of its own, as erasing the map's element drops that one.
  const Ref<Entry> adopted = found->second;
  const std::string key = std::to_string(row.id);
  store().onRollback([this, adopted, key] {
    objects_.erase(key);
    adopted->id_ = 0;
    // untrackedParent_ and untrackedName_ were left as they were, so placeOf still finds the
    // former place.
    untracked_[placeOf(*adopted)] = adopted;
  });
  untracked_.erase(found);
  adopted->id_ = row.id;
  objects_[key] = adopted;
  return adopted;
}

}  // namespace localcore
