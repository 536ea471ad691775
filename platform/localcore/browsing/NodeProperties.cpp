/*
 * Works out what a browser shows of a node from the node's class and its present state. Texts,
 * numbers, dates and icons are looked up for what an alias stands for, not for the alias. A status
 * has its text and its icon chosen together, so the two cannot disagree. Dates feed the numbers,
 * and both feed the texts; comparing builds a sort key from the number and the text. An empty
 * optional travels through all of these steps as the sign that the node lacks the property.
 */
#include "platform/localcore/browsing/NodeProperties.h"

#include "platform/localcore/browsing/NodeOperations.h"
#include "platform/localcore/browsing/Texts.h"
#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/entities/Place.h"
#include "platform/localcore/entities/Server.h"
#include "platform/localcore/entities/User.h"
#include "platform/localcore/entities/WorkingCopy.h"
#include "platform/localcore/values/Text.h"

namespace localcore {

using orvex::ContactHint;
using orvex::Icon;
using orvex::StatusItem;
using orvex::VersionState;

namespace {

// Keeps a status text and its icon together, so that propertyText and propertyIcon draw on the
// same decision.
struct Standing {
  StatusItem item;
  Icon icon;
};

// The order of the tests is the order of precedence, and the first match wins. A file with local
// edits that is locked elsewhere, but not in conflict, shows kInUseElsewhere; its edits show only
// once the remote lock is gone.
Standing standingOf(File& file) {
  if (!file.isTracked()) return {StatusItem::kLocalOnly, Icon::kStatusNew};
  const FileState state = FileState::of(file);
  if (state.versionState() == VersionState::kConflict)
    return {StatusItem::kConflict, Icon::kStatusConflict};
  if (file.lockState() == orvex::LockState::kRemoteLock) {
    return {StatusItem::kInUseElsewhere,
            state.present ? Icon::kStatusEditRemotePresent : Icon::kStatusEditRemoteMissing};
  }
  if (state.edited) return {StatusItem::kLocalChanges, Icon::kStatusEditLocal};
  if (state.versionState() == VersionState::kServerNewer) {
    return {StatusItem::kServerNewer,
            state.present ? Icon::kStatusDownloadPresent : Icon::kStatusDownloadMissing};
  }
  // A remote lock has returned above, so a lock that is found here is one's own.
  if (file.lock()) return {StatusItem::kInUseByMe, Icon::kStatusEditLocal};
  return {StatusItem::kSynchronized, Icon::kStatusReady};
}

std::optional<Standing> standingOf(Node& node) {
  if (auto* project = dynamic_cast<Project*>(&node)) {
    // Projects are tested ahead of the general deleted case below, because a deleted project has
    // its own item and icon. Being deleted also outranks being mounted.
    if (project->isDeleted()) return {{StatusItem::kProjectDeleted, Icon::kStatusProjectDeleted}};
    if (project->mount()) return {{StatusItem::kProjectMounted, Icon::kStatusProjectMounted}};
    return {{StatusItem::kProjectAvailable, Icon::kStatusProjectNormal}};
  }
  if (auto* server = dynamic_cast<Server*>(&node)) {
    if (server->isLocal()) return {{StatusItem::kServerLocal, Icon::kStatusServerAvailable}};
    return {{StatusItem::kServerOffline, Icon::kStatusServerOffline}};
  }
  // Has to precede the file test, or a deleted file would be judged by its locks and edits. A
  // folder that is not deleted falls through and has no status.
  if (node.isDeleted()) return {{StatusItem::kDeleted, Icon::kStatusDeleted}};
  if (auto* file = dynamic_cast<File*>(&node)) return standingOf(*file);
  return std::nullopt;
}

// A version itself, or the newest of a tracked file.
std::optional<VersionRow> versionOf(Node& node) {
  if (auto* version = dynamic_cast<Version*>(&node)) return version->row();
  if (auto* file = dynamic_cast<File*>(&node); file && file->isTracked()) return file->head();
  return std::nullopt;
}

std::optional<int64_t> propertyNumber(Node& shown, NodeProperty property) {
  Node& node = *shown.target();
  // Covers kCreated and kModified, so dates compare by their milliseconds.
  if (const auto date = propertyDate(node, property)) return date->milliseconds;
  const auto version = versionOf(node);
  if (version && property == NodeProperty::kVersion) return version->number;
  if (property != NodeProperty::kSize) return std::nullopt;
  // A tracked file shows the size of its newest version, not of its working copy: if 100 bytes
  // were saved and the copy has grown to 150, the answer is 100.
  if (version) return version->content.size;
  auto* file = dynamic_cast<File*>(&node);
  // Reached by files without a version; one that has no working status either has no size.
  const auto status = file ? file->workingStatus() : std::nullopt;
  return status ? std::optional(status->st_size) : std::nullopt;
}

std::optional<std::string> typeOf(Node& node) {
  // entry() leads from a version to its file, so a version has the MIME type of that file. An
  // asset whose entry is no file is a folder.
  if (auto* asset = dynamic_cast<Asset*>(&node)) {
    auto* file = dynamic_cast<File*>(&asset->entry());
    return file ? file->mimeType() : std::string(textOf(orvex::LocString::kFolder));
  }
  auto* project = dynamic_cast<Project*>(&node);
  if (!project) return std::nullopt;
  return std::string(textOf(project->row().shared ? orvex::LocString::kProjectTypeShared
                                                  : orvex::LocString::kProjectTypeNotShared));
}

std::optional<std::string> commentOf(Node& node) {
  if (auto* project = dynamic_cast<Project*>(&node)) return project->row().info;
  const auto version = versionOf(node);
  return version ? std::optional(version->comment) : std::nullopt;
}

std::optional<std::string> nameOf(const Ref<Node>& node) {
  return node ? std::optional(node->name()) : std::nullopt;
}

bool isStatus(NodeProperty property) {
  using enum orvex::NodeProperty;
  return property == kStatus || property == kComboStatus || property == kComboStatus2 ||
         property == kLongStatus;
}

Icon iconOf(Node& node) {
  if (auto* server = dynamic_cast<Server*>(&node))
    return server->isLocal() ? Icon::kServerLocal : Icon::kServerOffline;
  if (auto* project = dynamic_cast<Project*>(&node))
    return project->row().shared ? Icon::kProjectPublic : Icon::kProjectPrivate;
  if (dynamic_cast<User*>(&node)) return Icon::kUser;
  if (auto* place = dynamic_cast<Place*>(&node)) {
    switch (place->kind()) {
      case SpecialNode::kWorkspaces: return Icon::kFolderWorkspaces;
      case SpecialNode::kProjects: return Icon::kFolderWorkAreas;
      case SpecialNode::kProjectTrash: return Icon::kFolderTrash;
      case SpecialNode::kProjectUsers: return Icon::kFolderUsers;
      // Other places take the general icon at the end, chosen by whether they are containers.
      default: break;
    }
  }
  return node.isContainer() ? Icon::kSystemFolder : Icon::kSystemFile;
}

}  // namespace

std::optional<std::string> propertyText(Node& shown, NodeProperty property) {
  Node& node = *shown.target();
  if (isStatus(property)) {
    const auto standing = standingOf(node);
    return standing ? std::optional(std::string(textOf(standing->item))) : std::nullopt;
  }
  // Has to come before the number, since propertyNumber answers a date as well and would show it
  // as bare milliseconds.
  if (const auto date = propertyDate(node, property)) return date->displayText();
  // Version numbers and sizes end here as plain digits, 2048 as "2048". A size that is missing
  // goes on to the switch and ends as none.
  if (const auto number = propertyNumber(node, property)) return std::to_string(*number);

  switch (property) {
    case NodeProperty::kName:
    case NodeProperty::kNameHint:
    case NodeProperty::kSortName:
    case NodeProperty::kTooltip: return node.name();
    case NodeProperty::kComment: return commentOf(node);
    case NodeProperty::kType: return typeOf(node);
    case NodeProperty::kLocation: return unescape(node.url()->text());
    case NodeProperty::kProjectName: return nameOf(node.project());
    case NodeProperty::kServerName: return nameOf(node.server());
    // The property asks for the opposite of isWriteable, hence the swapped words.
    case NodeProperty::kReadOnly: return isWriteable(node) ? "false" : "true";
    default: return std::nullopt;
  }
}

std::optional<Instant> propertyDate(Node& shown, NodeProperty property) {
  if (property != NodeProperty::kCreated && property != NodeProperty::kModified)
    return std::nullopt;
  const Ref<Node> node = shown.target();
  // A user has just the one date, which answers kModified too.
  if (const auto user = node.as<User>()) return user->created();
  // A project borrows the dates of its root folder.
  const Ref<Asset> asset = node.as<Project>() ? node->project()->root() : node.as<Asset>();
  if (!asset) return std::nullopt;
  // An id of 0 means that the asset is only in the working folder, so its dates are read from the
  // local side.
  const Aspect side = asset->id() ? Aspect::kServer : Aspect::kLocal;
  return property == NodeProperty::kCreated ? asset->created(side) : asset->modified(side);
}

std::optional<Icon> propertyIcon(Node& shown, NodeProperty property) {
  Node& node = *shown.target();
  if (property == NodeProperty::kName || property == NodeProperty::kNameHint ||
      property == NodeProperty::kType)
    return iconOf(node);
  const auto standing = isStatus(property) ? standingOf(node) : std::nullopt;
  return standing ? std::optional(standing->icon) : std::nullopt;
}

int32_t compareProperty(Node& node, NodeProperty property, Node& other, const Flags& flags) {
  // The number leads and the text decides between equals. As texts "1000" would come before "200";
  // as numbers 200 comes first. For names both numbers are none, so the text alone counts. An
  // empty optional orders below any value, which puts none first.
  const auto key = [&](Node& compared) {
    const auto text = propertyText(compared, property);
    return std::pair(propertyNumber(compared, property),
                     text && flags.has(Flag::kIgnoreCase) ? lowerCase(*text) : text);
  };
  const auto order = key(node) <=> key(other);
  // Turns the ordering into an int: greater gives 1 - 0, less 0 - 1, equal 0 - 0.
  return std::is_gt(order) - std::is_lt(order);
}

ContactHint contactHint(Node& node) {
  if (node.isDeleted()) return ContactHint::kDeleted;
  const Ref<Server> server = node.server();
  // A node that belongs to no server counts as reachable.
  return server && !server->isLocal() ? ContactHint::kOffline : ContactHint::kSuccess;
}

}  // namespace localcore
