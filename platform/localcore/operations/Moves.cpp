/*
 * Moves and renames entries, both through one recursive move that differs only in destination and
 * name. For each entry it first decides how much goes: nothing, the whole entry, or a part of a
 * folder. A whole entry keeps its id and changes its parent and name, then its working copy
 * follows; a folder that goes in part stays, and a new folder at the destination receives the
 * children that go.
 */
#include "platform/localcore/operations/Moves.h"

#include <algorithm>

#include "platform/localcore/entities/WorkingCopy.h"
#include "platform/localcore/operations/Creation.h"
#include "platform/localcore/operations/Locks.h"
#include "platform/localcore/values/Container.h"

namespace localcore {

namespace {

enum class Share { kNone, kSome, kAll };

// Both tests look along the tree: whether the entry lies within a listed one, and whether a listed
// one lies within it. With nothing listed both are false, so include = false takes everything and
// include = true takes nothing.
Share shareThatGoes(Entry& entry, const Exceptions& exceptions) {
  const List<Entry> listed = only<Entry>(exceptions.listed);
  const bool isListed =
      std::ranges::any_of(listed, [&](const Ref<Entry>& other) { return entry.isWithin(*other); });
  const bool holdsListed =
      std::ranges::any_of(listed, [&](const Ref<Entry>& other) { return other->isWithin(entry); });
  if (holdsListed && !isListed) return Share::kSome;
  // With include = false, a listed entry compares true == false and stays, an unlisted one false
  // == false and goes. With include = true it is the reverse.
  return isListed == exceptions.include ? Share::kAll : Share::kNone;
}

void moveWhole(Entry& entry, Folder& destination, const std::string& name, const Flags& flags) {
  respectLocks(entry, flags);
  makeRoom(destination, name, flags, &entry);
  const auto copy = WorkingCopy::ifMounted(*entry.project());
  // The old path has to be taken before the parent or name changes, since pathOf works from the
  // entry as it is now. It stays unused when the project is not mounted.
  const std::string from = copy ? copy->pathOf(entry) : "";

  if (entry.isTracked()) {
    // A tracked entry's row names its parent by id, so the destination is tracked before that id
    // is written.
    destination.track();
    entry.db().run("UPDATE assets SET parent = ?, name = ? WHERE id = ?", destination.id(), name,
                   entry.id());
  } else {
    entry.catalog().moveUntracked(entry, destination, name);
  }
  if (copy) copy->follow(entry, from);
}

// Answers what is at the destination afterwards; null when nothing went.
Ref<Entry> move(Entry& entry, const Exceptions& exceptions, Folder& destination,
                const std::string& name, const Flags& flags) {
  requireMovable(entry, destination);
  const Share share = shareThatGoes(entry, exceptions);
  if (share == Share::kNone) return nullptr;
  // An entry that is already in place counts as arrived, without lock checks or making room. This
  // also ends a partial move of a folder onto itself.
  if (entry.folder().get() == &destination && entry.name() == name) return Ref(&entry);
  if (share == Share::kAll) {
    moveWhole(entry, destination, name, flags);
    return Ref(&entry);
  }

  makeRoom(destination, name, flags, &entry);
  const Ref<Folder> part = createFolder(*entry.project(), destination, name, {});
  // The cast holds because kSome means that a listed entry lies within this one. Children keep
  // their names and are judged one by one; those that answer kNone stay in the old folder.
  for (const Ref<Entry>& child : static_cast<Folder&>(entry).entries())
    move(*child, exceptions, *part, child->name(), flags);
  return part;
}

void requireOwn(Project& project, const Exceptions& exceptions) {
  for (const Ref<Asset>& asset : exceptions.listed) project.ownEntry(*asset);
}

}  // namespace

void requireMovable(Entry& entry, Folder& destination) {
  destination.project()->requireOwn(entry);
  entry.requirePresent();
  // Tested before the check below, because every destination in the project lies within the root
  // and would give the less telling error.
  if (entry.isRoot()) fail(StatusCode::kForbidden, "A project's root cannot be moved or renamed");
  if (destination.isWithin(entry))
    fail(StatusCode::kBadParameterPassed, "A folder cannot be moved into itself");
}

Ref<Status> moveAssets(Project& project, const List<Asset>& assets, const Exceptions& exceptions,
                       Folder& destination, Container& moved, const Flags& flags) {
  project.requireOwn(destination);
  requireOwn(project, exceptions);
  List<Entry> arrived;
  const Ref<Status> status = forEach(project, assets, [&](Asset& asset) {
    // A null answer means the exceptions left the asset behind, so it is not reported in `moved`.
    if (auto entry = move(project.ownEntry(asset), exceptions, destination, asset.name(), flags))
      arrived.push_back(entry);
  });
  moved.assign(arrived);
  return status;
}

Ref<Entry> renameAsset(Project& project, Asset& asset, const Exceptions& exceptions,
                       const std::string& name, const Flags& flags) {
  Ref<Entry> renamed;
  project.catalog().change([&] {
    Entry& entry = project.ownEntry(asset);
    requireOwn(project, exceptions);
    checkName(name);
    renamed =
        move(entry, exceptions, entry.isRoot() ? *project.root() : *entry.folder(), name, flags);
  });
  // When the exceptions let nothing go, the answer is the entry under its old name.
  return renamed ? renamed : Ref(&asset.entry());
}

}  // namespace localcore
