// Changes made through the browsing tree. They come down to the operations on assets, projects and
// collections.
#pragma once

#include "platform/localcore/entities/Node.h"
#include "platform/localcore/values/Container.h"
#include "platform/localcore/values/Status.h"

namespace localcore {

bool isWriteable(Node& node);

// The command's text when the operation applies to the node as it is now.
std::optional<std::string> commandFor(Node& node, orvex::NodeOperation operation);

// What takes the nodes that are dropped on this one: a folder, a collection or a trash. Null when
// nothing does.
Ref<Node> dropTarget(Node& node);
orvex::DropKind dropKind(Node& target, const List<Node>& sources);

// Sorts the sources: `conflicts` receives the target's entries whose names they would take, and
// `unhindered` the sources that meet none.
void findConflicts(Node& target, const List<Node>& sources, Container& conflicts,
                   Container& unhindered, const Flags& flags);

// Onto a collection both add members; moving to the trash deletes.
Ref<Status> moveNodes(Node& target, const List<Node>& sources, Container& results,
                      const Flags& flags);
Ref<Status> copyNodes(Node& target, const List<Node>& sources, Container& results,
                      const Flags& flags);

Ref<Node> renameNode(Node& node, const std::string& name, const Flags& flags);

}  // namespace localcore
