/*
 * Answers which operations a browsed node admits at the moment, and carries out drops and renames
 * by handing them to the asset, project and collection operations. The questions run checks that
 * say no by throwing, and turn a Failure into false. A command's text is looked up once the
 * operation is known to apply. Drops begin by looking through aliases and settling whether a
 * folder, a collection or a trash takes the nodes. Nothing is remembered between calls, so an
 * answer holds just for the state it was read from.
 */
#include "platform/localcore/browsing/NodeOperations.h"

#include <algorithm>

#include "platform/localcore/browsing/Texts.h"
#include "platform/localcore/entities/Collection.h"
#include "platform/localcore/entities/Place.h"
#include "platform/localcore/entities/Server.h"
#include "platform/localcore/entities/WorkingCopy.h"
#include "platform/localcore/operations/Creation.h"
#include "platform/localcore/operations/Groups.h"
#include "platform/localcore/operations/Locks.h"
#include "platform/localcore/operations/Moves.h"
#include "platform/localcore/operations/Projects.h"
#include "platform/localcore/operations/Trash.h"

namespace localcore {

using orvex::DropKind;
using orvex::LockState;
using orvex::MenuItem;
using orvex::NodeOperation;

namespace {

template <class T>
bool is(Node& node) {
  return dynamic_cast<T*>(&node) != nullptr;
}

bool isPlace(Node& node, SpecialNode kind) {
  return is<Place>(node) && static_cast<Place&>(node).kind() == kind;
}

// For checks that say no by failing.
bool passes(const std::function<void()>& check) {
  // Only a Failure counts as a no; an exception of another type goes on to the caller.
  try {
    check();
    return true;
  } catch (const Failure&) {
    return false;
  }
}

// Whether it can be renamed or moved without any flag.
bool isChangeable(Node& node) {
  auto* entry = dynamic_cast<Entry*>(&node);
  // The null test has to stay in front, because the lambda dereferences entry. Root folders are
  // ruled out before any check runs.
  return entry && !entry->isRoot() && passes([&] {
           entry->requirePresent();
           respectLocks(*entry, {});
         });
}

// A project is judged by the locks on its root folder. It needs its own branch because
// isChangeable refuses roots and whatever is no Entry. The static_cast below relies on
// isChangeable having confirmed an Entry.
bool isDeletable(Node& node) {
  if (is<Project>(node)) return passes([&] { respectLocks(*node.project()->root(), {}); });
  return isChangeable(node) && passes([&] { requireNoEdits(static_cast<Entry&>(node)); });
}

bool isMounted(Node& node) { return node.project() && node.project()->mount(); }

bool appliesToFile(File& file, NodeOperation operation) {
  const FileState state = FileState::of(file);
  const LockState lock = file.lockState();
  // One's own lock rules this out too, so a file that is already checked out cannot be checked out
  // or marked again.
  const bool lockable = file.isTracked() && lock == LockState::kNoLock;
  switch (operation) {
    case NodeOperation::kCheckOut:
      // Being edited or being behind does not refuse the check-out on its own; both together do.
      return lockable && isMounted(file) && !(state.edited && state.behind);
    case NodeOperation::kMarkInUse: return lockable;
    case NodeOperation::kCheckIn:
      return state.edited && !state.behind && lock != LockState::kRemoteLock;
    case NodeOperation::kRevert:
      // A local lock is enough even without edits, so an unchanged check-out can be given up.
      return file.isTracked() && isMounted(file) && (state.edited || lock == LockState::kLocalLock);
    case NodeOperation::kShowVersions: return file.isTracked();
    default: return false;
  }
}

bool applies(Node& node, NodeOperation operation) {
  if (node.isDeleted()) {
    auto* entry = dynamic_cast<Entry*>(&node);
    // row() is called just to see whether it fails; an entry whose row cannot be read gets no
    // operation.
    if (!entry || !passes([&] { entry->row(); })) return false;
    // An entry whose folder is deleted as well can be expunged but not restored, as it would
    // return into a deleted folder.
    return operation == NodeOperation::kExpunge ||
           (operation == NodeOperation::kRestore && !entry->folder()->isDeleted());
  }

  auto* version = dynamic_cast<Version*>(&node);
  // The head version is left out, so it can be neither promoted nor deleted as an old one.
  const bool isOldVersion =
      version && !version->isHead() && version->file().lockState() != LockState::kRemoteLock;
  switch (operation) {
    case NodeOperation::kDelete: return isDeletable(node) || isOldVersion;
    case NodeOperation::kRename:
      return isChangeable(node) || is<Project>(node) || is<Collection>(node);
    case NodeOperation::kRemove: return is<Alias>(node) || is<Collection>(node);
    case NodeOperation::kDropMove: return static_cast<bool>(dropTarget(node));
    case NodeOperation::kDropCopy:
      return dropTarget(node) && !isPlace(node, SpecialNode::kProjectTrash);
    case NodeOperation::kCreate: return node.isContainer() && isWriteable(node);
    case NodeOperation::kSync: return (is<Entry>(node) || is<Project>(node)) && isMounted(node);
    case NodeOperation::kEnter: return node.isContainer();
    case NodeOperation::kPromote: return isOldVersion && !FileState::of(version->file()).edited;
    default: return is<File>(node) && appliesToFile(static_cast<File&>(node), operation);
  }
}

// Expects an operation that applies has accepted. Of those, only kEnter reaches the default text.
std::string_view commandText(Node& node, NodeOperation operation) {
  switch (operation) {
    case NodeOperation::kDelete:
      return textOf(is<Project>(node) ? MenuItem::kDeleteProject : MenuItem::kDelete);
    case NodeOperation::kRemove: return textOf(MenuItem::kRemoveFromList);
    case NodeOperation::kRename: return textOf(MenuItem::kRename);
    case NodeOperation::kDropMove: return "Move";
    case NodeOperation::kDropCopy: return "Copy";
    case NodeOperation::kCreate:
      return textOf(is<Server>(node) ? MenuItem::kNewProject : MenuItem::kNewFolder);
    case NodeOperation::kSync: return textOf(MenuItem::kSynchronize);
    case NodeOperation::kRestore: return textOf(MenuItem::kRestore);
    case NodeOperation::kExpunge: return textOf(MenuItem::kExpunge);
    case NodeOperation::kCheckOut: return textOf(MenuItem::kMakeUseLocally);
    case NodeOperation::kCheckIn: return textOf(MenuItem::kSaveVersion);
    case NodeOperation::kRevert: return textOf(MenuItem::kRevertVersion);
    case NodeOperation::kMarkInUse: return "Mark In Use";
    case NodeOperation::kPromote: return textOf(MenuItem::kPromoteVersion);
    case NodeOperation::kShowVersions: return textOf(MenuItem::kVersions);
    default: return "Open";
  }
}

Ref<Node> requireDropTarget(Node& node) {
  Ref<Node> target = dropTarget(node);
  if (!target)
    fail(StatusCode::kBadParameterPassed, "Nothing can be put into " + inQuotes(node.name()));
  return target;
}

List<Asset> assetsOf(const List<Node>& nodes) {
  List<Asset> assets;
  for (const Ref<Node>& node : nodes) {
    // target() comes first, so an alias counts as the asset it stands for.
    assets.push_back(node->target().as<Asset>());
    if (!assets.back())
      fail(StatusCode::kBadParameterPassed, inQuotes(node->name()) + " is no asset");
  }
  return assets;
}

DropKind dropKindOf(Node& target, Asset& source) {
  Entry& entry = source.entry();
  if (!passes([&] { entry.requirePresent(); })) return DropKind::kCancel;
  // For a version, entry() is its file, so the addresses differ and a version is no own entry. An
  // entry of another project is none either.
  const bool ownEntry = &entry == &source && entry.project() == target.project();
  if (is<Collection>(target))
    return ownEntry && entry.isTracked() ? DropKind::kCopy : DropKind::kCancel;
  if (is<Place>(target))
    return ownEntry && isDeletable(entry) ? DropKind::kMove : DropKind::kCancel;

  // Collections and the trash have returned by now, and dropTarget lets nothing else through but
  // folders, so the cast holds.
  auto& folder = static_cast<Folder&>(target);
  if (folder.isWithin(entry) || folder.child(entry.name())) return DropKind::kCancel;
  // Versions, entries of other projects and own entries that isChangeable refuses, such as locked
  // ones, stay where they are and are copied.
  return ownEntry && isChangeable(entry) ? DropKind::kMove : DropKind::kCopy;
}

Ref<Status> addToCollection(Node& collection, const List<Node>& sources, Container& results) {
  List<Node> aliases;
  const Ref<Status> status = addMembers(*collection.project(), collection, sources, &aliases);
  // The results are the aliases that stand for the members, not the sources.
  results.assign(aliases);
  return status;
}

}  // namespace

bool isWriteable(Node& node) {
  if (node.isDeleted()) return false;
  // One's own lock leaves a file writeable; a remote one does not.
  if (auto* file = dynamic_cast<File*>(&node)) return file->lockState() != LockState::kRemoteLock;
  if (auto* server = dynamic_cast<Server*>(&node)) return server->isLocal();
  return is<Folder>(node) || is<Project>(node) || is<Collection>(node) ||
         isPlace(node, SpecialNode::kProjectCollections);
}

std::optional<std::string> commandFor(Node& node, NodeOperation operation) {
  if (!applies(node, operation)) return std::nullopt;
  return std::string(commandText(node, operation));
}

Ref<Node> dropTarget(Node& shown) {
  // An alias is replaced by what it stands for before any test, so an alias of a folder takes
  // drops as that folder.
  Node& node = *shown.target();
  if (node.isDeleted()) return nullptr;
  if (is<Project>(node)) return node.project()->root();
  return is<Folder>(node) || is<Collection>(node) || isPlace(node, SpecialNode::kProjectTrash)
             ? Ref(&node)
             : nullptr;
}

DropKind dropKind(Node& node, const List<Node>& sources) {
  const Ref<Node> target = requireDropTarget(node);
  // Remains the answer for an empty list.
  DropKind kind = DropKind::kCancel;
  for (const Ref<Asset>& source : assetsOf(sources)) {
    const DropKind own = dropKindOf(*target, *source);
    if (own == DropKind::kCancel) return own;
    // Counts on kCopy ranking above kMove, and kMove above kCancel: sources that give kMove, kCopy
    // and kMove add up to kCopy. A single kCancel has already ended the loop.
    kind = std::max(kind, own);  // if one has to be copied, all are
  }
  return kind;
}

void findConflicts(Node& node, const List<Node>& sources, Container& conflicts,
                   Container& unhindered, const Flags&) {
  // Null for a collection or a trash; no names are compared there and every source is unhindered.
  const Ref<Folder> folder = requireDropTarget(node).as<Folder>();
  List<Node> taken, free;
  for (const Ref<Node>& source : sources) {
    const Ref<Node> holder = folder ? folder->child(source->name()) : nullptr;
    // Sources are compared with the folder, not with each other. If the folder holds a.txt, the
    // sources a.txt and b.txt put the folder's own a.txt into taken and the source b.txt into
    // free.
    holder ? taken.push_back(holder) : free.push_back(source);
  }
  conflicts.assign(taken);
  unhindered.assign(free);
}

Ref<Status> moveNodes(Node& node, const List<Node>& sources, Container& results,
                      const Flags& flags) {
  const Ref<Node> target = requireDropTarget(node);
  // Has to precede assetsOf, since a collection is given the sources as nodes.
  if (is<Collection>(*target)) return addToCollection(*target, sources, results);
  List<Asset> assets = assetsOf(sources);
  if (const auto folder = target.as<Folder>())
    return moveAssets(*folder->project(), assets, {}, *folder, results, flags);

  const Ref<Status> status = deleteAssets(*target->project(), assets, flags);
  // Some assets may not have been deleted, so the results keep just those that now are.
  std::erase_if(assets, [](const Ref<Asset>& asset) { return !asset->isDeleted(); });
  results.assign(assets);
  return status;
}

Ref<Status> copyNodes(Node& node, const List<Node>& sources, Container& results,
                      const Flags& flags) {
  const Ref<Node> target = requireDropTarget(node);
  if (const auto folder = target.as<Folder>())
    return copyAssets(*folder->project(), assetsOf(sources), *folder, results, flags);
  return addToCollection(*target, sources, results);
}

Ref<Node> renameNode(Node& node, const std::string& name, const Flags& flags) {
  if (auto* entry = dynamic_cast<Entry*>(&node))
    return renameAsset(*entry->project(), *entry, {}, name, flags);
  if (auto* project = dynamic_cast<Project*>(&node)) {
    renameProject(*project->server(), *project, name, flags);
  } else if (auto* collection = dynamic_cast<Collection*>(&node)) {
    // change supplies the store's write and the notice after its commit, which the bare rename is
    // wrapped in here.
    node.catalog().change([&] { collection->rename(name); });
  } else {
    fail(StatusCode::kForbidden, inQuotes(node.name()) + " cannot be renamed");
  }
  return Ref(&node);
}

}  // namespace localcore
