/*
 * Answers questions about the nodes of the browsing tree, and moves, copies and renames them. A
 * node is an alias when its target() is another node; what concerns the working copy follows the
 * target, while the browsed path starts from the node itself. Many functions look up an optional
 * value, store it in the caller's object and return whether there was one. The lookups for
 * properties, commands and changes are bound here but done by the browsing functions.
 */
#include <algorithm>

#include "platform/localcore/browsing/NodeOperations.h"
#include "platform/localcore/browsing/NodeProperties.h"
#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/entities/Node.h"
#include "platform/localcore/entities/Project.h"
#include "platform/localcore/entities/Server.h"
#include "platform/localcore/operations/Search.h"
#include "platform/localcore/procedures/Procedures.h"

namespace localcore {

namespace {

using namespace proc::Node;
using orvex::CustomDataType;
using orvex::NodeOperation;

// Stores what there is, and answers whether there was anything.
bool answer(const std::optional<std::string>& value, Text& text) {
  // Without a value the text keeps what it held, so only the answer tells whether it is new.
  if (value) text.assign(*value);
  return value.has_value();
}

// The file or folder whose working copy stands for the node; null when there is none.
Ref<Entry> entryOf(Node& node) {
  const Ref<Node> target = node.target();
  // A project has no working copy of its own and is represented by its root folder.
  return target.as<Project>() ? target->project()->root() : target.as<Entry>();
}

Ref<Url> localUrl(Node& node) {
  const Ref<Entry> entry = entryOf(node);
  // Null for a node with no entry, a deleted entry, or one without a working path. Whether
  // anything lies at the path is not tested here; GetReplicaNode does that.
  const auto path = entry && !entry->isDeleted() ? entry->workingPath() : std::nullopt;
  return path ? Url::ofFile(*path, entry->isFolder()) : nullptr;
}

// The way down from the workspaces.
void pathUrls(Node& node, Container& crumbs) {
  List<Url> urls;
  // Each step up goes in at the front: for c in b in a, the list grows from c to b, c and then a,
  // b, c.
  for (Ref<Node> step(&node); step; step = step->parent()) urls.insert(urls.begin(), step->url());
  crumbs.assign(urls);
}

Ref<Node> resolve(Node& node) {
  // Only an alias can fail here. A deleted node that is its own target still resolves to itself.
  if (node.target().get() != &node && node.isDeleted())
    fail(StatusCode::kCantResolveAlias, "What the alias stood for is gone");
  return node.target();
}

void bindTree(ProcedureTable& table) {
  table.bind<GetID>(&Node::nodeID);
  table.bind<GetURL>(&Node::url);
  table.bind<GetLocalURL>(localUrl);
  table.bind<IsContainer>(&Node::isContainer);
  table.bind<IsDeleted>(&Node::isDeleted);
  table.bind<IsHidden>([](Node& node) { return node.name().starts_with('.'); });
  table.bind<IsAlias>([](Node& node) { return node.target().get() != &node; });
  table.bind<IsWriteable>(isWriteable);
  table.bind<GetContactHint>(contactHint);

  table.bind<GetProject>(&Node::project);
  table.bind<GetServer>(&Node::server);
  // An asset and its working copy are one node.
  table.bind<GetProjectNode>([](Node& node) -> Ref<Node> { return node.project(); });
  // Gives the target itself rather than a separate node, but only while its working file or folder
  // is on disk.
  table.bind<GetReplicaNode>([](Node& node) {
    const Ref<Entry> entry = entryOf(node);
    return entry && entry->workingStatus() ? node.target() : nullptr;
  });
  table.bind<GetCanonicalParentURL>(
      [](Node& node) { return node.parent() ? node.parent()->url() : nullptr; });
  // Starts from the target, while the browsed path below starts from the node. The two differ only
  // for an alias.
  table.bind<ExploreCanonicalPathURLs>(
      [](Node& node, Container& crumbs) { pathUrls(*node.target(), crumbs); });
  table.bind<ExploreBrowsedPathURLs>(pathUrls);

  table.bind<ExploreNodes>(
      [](Node& node, Container& nodes, Flags& flags) { nodes.assign(node.children(flags)); });
  table.bind<HasSubNodes>([](Node& node) { return !node.children({}).empty(); });
  table.bind<HasSubContainerNodes>(
      [](Node& node) { return std::ranges::any_of(node.children({}), &Node::isContainer); });
  table.bind<ResolveAlias>([](Node& node, Out<Node> target, Flags&) { target = resolve(node); });
  table.bind<ResolveContainerAlias>([](Node& node, Out<Node> target, int32_t& isContainer, Flags&) {
    // When resolve() fails, neither result has been stored. Once it has passed, target() is the
    // node it returned.
    isContainer = resolve(node)->isContainer();
    target = node.target();
  });
}

bool hasCustomData(Node& node, CustomDataType type) {
  return type == CustomDataType::kSortCriteria && node.project();
}

void bindProperties(ProcedureTable& table) {
  table.bind<GetPropertyString>(
      [](Node& node, Node* /*parent*/, NodeProperty property, Text& text) {
        return answer(propertyText(node, property), text);
      });
  table.bind<GetPropertyDate>([](Node& node, NodeProperty property, DateTime& date) {
    // Instant() stands for no date: it is stored when the property has none, and makes the answer
    // false.
    date.instant = propertyDate(node, property).value_or(Instant());
    return date.instant != Instant();
  });
  table.bind<GetPropertyIcon>([](Node& node, NodeProperty property, int32_t& icon) {
    icon = propertyIcon(node, property).value_or(orvex::Icon::kNone);
    return icon != orvex::Icon::kNone;
  });
  // Icons are numbers only.
  table.bind<GetPropertyIconData>([](Node&, NodeProperty, int32_t, Out<Image>) { return false; });
  table.bind<ComparePropertyValue>(compareProperty);

  table.bind<HasCustomData>(hasCustomData);
  table.bind<GetCustomData>([](Node& node, CustomDataType type, Container& data) {
    // The container is replaced in either case, so a type without data leaves it empty.
    data.assign(hasCustomData(node, type) ? sortCriteria() : List<SortCriteria>());
  });
  // Nothing is cached, so there is nothing to fetch and everything is fresh.
  table.bind<ExploreCustomData>(
      [](Node&, const int32_t* types, int32_t count) { bytesOf(types, count); });
  table.bind<HasRefreshedCache>([](Node&, orvex::CacheTag tag, int32_t& refreshed) {
    // The tag may be any number the caller passed, so one outside the known range is answered with
    // 0 and false.
    refreshed = tag >= orvex::CacheTag::kNone && tag <= orvex::CacheTag::kVersion;
    return refreshed != 0;
  });
}

bool supportsForAll(Node&, NodeOperation operation, Node* /*parent*/, const List<Node>& selection,
                    Text& command) {
  const auto supports = [operation](const Ref<Node>& node) {
    return commandFor(*node, operation).has_value();
  };
  // Needed before the lines below: all_of is true for an empty selection, and front() needs an
  // element. A rename takes a single node, so two selected nodes are refused even if each could be
  // renamed.
  if (selection.empty() || (operation == NodeOperation::kRename && selection.size() > 1))
    return false;
  // The command is that of the first node, and is stored only when every node supports the
  // operation.
  return std::ranges::all_of(selection, supports) &&
         answer(commandFor(*selection.front(), operation), command);
}

void bindChanges(ProcedureTable& table) {
  table.bind<SupportsOperation>(
      [](Node& node, NodeOperation operation, Node* /*parent*/, Text& command) {
        return answer(commandFor(node, operation), command);
      });
  table.bind<MultiSupportsOperation>(supportsForAll);
  table.bind<PreflightTargetNode>(dropTarget);
  table.bind<CanDrop>(
      [](Node& node, const List<Node>& selection, Flags&) { return dropKind(node, selection); });
  table.bind<PreflightTargetConflicts>(findConflicts);
  table.bind<Move>(moveNodes);
  table.bind<Copy>(copyNodes);
  table.bind<Rename>([](Node& node, const std::string& name, Out<Node> renamed, Flags& flags) {
    renamed = renameNode(node, name, flags);
  });
}

}  // namespace

void bindNodes(ProcedureTable& table) {
  bindTree(table);
  bindProperties(table);
  bindChanges(table);
}

}  // namespace localcore
