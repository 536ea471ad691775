/*
 * Provides the fixed nodes of the browsing tree, such as the trash or the mounted projects, which
 * group other entities and have no row of their own. The table kPlaces ties each kind to its key
 * and name and says whether it belongs to a project. Places are made through placeOf(), which
 * interns them, and children() fetches the contents from the project, the server list or the
 * collections.
 */
#include "platform/localcore/entities/Place.h"

#include <algorithm>

#include "platform/localcore/entities/Collection.h"
#include "platform/localcore/entities/File.h"
#include "platform/localcore/entities/Project.h"
#include "platform/localcore/entities/Server.h"
#include "platform/localcore/entities/User.h"

namespace localcore {

namespace {

struct Description {
  SpecialNode kind;
  bool ofProject;
  const char* key;
  const char* name;
};

// The keys serve both in URLs and in the catalog's map, so they must differ from each other. A new
// kind needs a row here and a case in children().
constexpr Description kPlaces[] = {
    {SpecialNode::kWorkspaces, false, "workspaces", "Morvane Workspaces"},
    {SpecialNode::kProjects, false, "projects", "Mounted Projects"},
    {SpecialNode::kProjectTrash, true, "trash", "Trash"},
    {SpecialNode::kProjectUsers, true, "users", "Users"},
    {SpecialNode::kProjectAlternates, true, "alternates", "Alternates"},
    {SpecialNode::kProjectCollections, true, "collections", "Collections"},
};

const Description* describe(SpecialNode kind) {
  const auto found = std::ranges::find(kPlaces, kind, &Description::kind);
  return found == std::end(kPlaces) ? nullptr : found;
}

Ref<Place> placeOf(Catalog& catalog, Project* project, SpecialNode kind) {
  const Description* place = describe(kind);
  // Null also when kind and project do not fit, such as kProjectTrash without a project or
  // kProjects with one.
  if (!place || place->ofProject != (project != nullptr)) return nullptr;
  // The key starts with a word, so it cannot clash with the plain ids in the same map. A project
  // whose nodeID() is "12" has its trash under "trash12".
  return catalog.intern<Place>(place->key + (project ? project->nodeID() : ""), project, kind);
}

}  // namespace

Place::Place(Catalog& catalog, Project* project, SpecialNode kind)
    : Node(catalog), project_(project), kind_(kind) {}

Ref<Place> Place::ofSession(Catalog& catalog, SpecialNode kind) {
  return placeOf(catalog, nullptr, kind);
}

Ref<Place> Place::ofProject(Project& project, SpecialNode kind) {
  project.requireExists();
  return placeOf(project.catalog(), &project, kind);
}

std::optional<SpecialNode> Place::kindNamed(std::string_view key) {
  for (const Description& place : kPlaces) {
    if (key == place.key) return place.kind;
  }
  return std::nullopt;
}

// describe() finds a row here because placeOf() has already turned away kinds that are not in the
// table.
std::string Place::name() { return describe(kind_)->name; }

Ref<Url> Place::url() {
  const std::string query = std::string("place=") + describe(kind_)->key;
  return project_ ? project_->urlOf("", query) : Url::onLocalServer("", query);
}

// Null for a place of the session, which is thus at the top of the tree.
Ref<Node> Place::parent() { return project_; }

Ref<Project> Place::project() { return project_; }

Ref<Server> Place::server() { return project_ ? project_->server() : nullptr; }

List<Node> Place::children(const Flags& flags) {
  switch (kind_) {
    case SpecialNode::kWorkspaces:
      return listOf<Node>(Server::all(catalog(), {Flag::kDeclaredServers}));
    case SpecialNode::kProjects: return listOf<Node>(Project::mounted(catalog()));
    case SpecialNode::kProjectTrash: return listOf<Node>(project_->trash(flags));
    case SpecialNode::kProjectUsers: return listOf<Node>(project_->users(flags));
    case SpecialNode::kProjectAlternates: return listOf<Node>(project_->filesWithAlternates());
    // What remains is kProjectCollections; 0 asks for the top level.
    default: return listOf<Node>(Collection::below(*project_, 0));
  }
}

}  // namespace localcore
