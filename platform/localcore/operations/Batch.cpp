/*
 * Runs one step for each of several items inside a single store write and gathers a status for
 * each into one. Batch::run opens the write and hands its body a Batch, whose attempt() runs each
 * step in a write nested in that one, so that a failure undoes that item alone. Walk feeds
 * attempt() from a tree of assets, going into a folder only with the entries that its own step
 * returned.
 */
#include "platform/localcore/operations/Batch.h"

#include <algorithm>
#include <unordered_set>

#include "platform/localcore/entities/File.h"
#include "platform/localcore/entities/Folder.h"

namespace localcore {

namespace {

class Walk {
 public:
  Walk(Project& project, const List<Asset>& named, const Visitor& visitor)
      : project_(project), visitor_(visitor) {
    for (const Ref<Asset>& asset : named) named_.insert(asset.get());
  }

  void visit(Batch& batch, Asset& asset) {
    // Marked before the step runs, so an asset that is both named and inside a named folder gets
    // one status, even when its step fails.
    if (!visited_.insert(&asset).second) return;
    List<Entry> content;
    const bool isFolder = dynamic_cast<Folder*>(&asset);
    // A folder is not notified as progress. When its step fails, `content` stays empty and nothing
    // below it is visited.
    batch.attempt(
        asset, [&] { content = step(asset); }, !isFolder);
    for (const Ref<Entry>& entry : content) visit(batch, *entry);
  }

 private:
  List<Entry> step(Asset& asset) {
    // Looked up by identity, not by how the walk came here: a named file reached first through its
    // folder still counts as named.
    const Reach reach = named_.contains(&asset) ? Reach::kNamed : Reach::kInFolder;
    if (reach == Reach::kNamed) project_.ownEntry(asset).requirePresent();
    if (auto* folder = dynamic_cast<Folder*>(&asset)) {
      visitor_.folder(*folder, reach);
      return folder->entries();
    }
    visitor_.file(static_cast<File&>(asset), reach);
    return {};
  }

  Project& project_;
  const Visitor& visitor_;
  std::unordered_set<Asset*> named_;
  std::unordered_set<Asset*> visited_;
};

}  // namespace

Ref<Status> Batch::run(Project& project, const std::function<void(Batch&)>& body) {
  Batch batch(project.catalog());
  project.store().write([&] {
    project.requireExists();
    body(batch);
    // One notification for the whole batch, and none when it is empty or every item failed.
    if (std::ranges::any_of(batch.statuses_, &Status::isSuccess))
      project.catalog().notifyOnCommit(NotifyType::kNotify);
  });
  return Status::combining(std::move(batch.statuses_));
}

bool Batch::attempt(Object& item, const std::function<void()>& step, bool isProgress) {
  Ref<Status> status = make<Status>();
  try {
    catalog_.store().write(step);
    if (isProgress) catalog_.notifyOnCommit(NotifyType::kProgress);
  } catch (...) {
    // With the outer write gone as well, the remaining items would run outside the transaction, so
    // the failure ends the batch.
    if (!catalog_.store().db().isWriting()) throw;
    status = make<Status>(Failure::current());
  }
  status->attached = Ref(&item);
  statuses_.push_back(status);
  return status->isSuccess();
}

Ref<Status> forEachBelow(Project& project, const List<Asset>& assets, const Visitor& visitor) {
  Walk walk(project, assets, visitor);
  return Batch::run(project, [&](Batch& batch) {
    for (const Ref<Asset>& asset : assets) walk.visit(batch, *asset);
  });
}

List<File> filesIn(Entry& entry, Flags flags) {
  if (!entry.isFolder()) return {Ref(static_cast<File*>(&entry))};
  flags.add(Flag::kAllLevels);
  return only<File>(static_cast<Folder&>(entry).entries(flags));
}

}  // namespace localcore
