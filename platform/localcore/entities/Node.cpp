/*
 * Supplies the defaults for nodes: no project, and the local server as their server.
 */
#include "platform/localcore/entities/Node.h"

#include "platform/localcore/entities/Project.h"
#include "platform/localcore/entities/Server.h"

namespace localcore {

Ref<Project> Node::project() { return nullptr; }

Ref<Server> Node::server() { return Server::local(catalog()); }

}  // namespace localcore
