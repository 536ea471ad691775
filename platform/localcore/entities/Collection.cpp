/*
 * Keeps a project's named collections in the store, where rows of `collections` form a tree and
 * rows of `members` tie files and folders to them. A Collection holds little but its id and reads
 * its row afresh for its name, parent and project, so those calls fail once the row is gone.
 * Members appear as Alias nodes, interned in the catalog so that repeated listings give the same
 * objects. Going up, the tree ends at the project's collections place, whose children are the
 * collections with parent 0.
 */
#include "platform/localcore/entities/Collection.h"

#include "platform/localcore/entities/Place.h"
#include "platform/localcore/entities/Project.h"
#include "platform/localcore/store/WorkingFolder.h"

namespace localcore {

namespace {

// Names are unique among siblings only, so another level may use the same one. `unlessBy` lets a
// collection keep its own name in rename(); create() passes null, which matches no sibling.
void requireFreeName(Project& project, Id parent, const std::string& name,
                     const Collection* unlessBy) {
  checkName(name);
  for (const Ref<Collection>& sibling : Collection::below(project, parent)) {
    if (sibling.get() == unlessBy || sibling->name() != name) continue;
    fail(StatusCode::kCollectionAlreadyExists,
         "There is a collection " + inQuotes(name) + " already");
  }
}

}  // namespace

struct Collection::Row {
  Id project, parent;
  std::string name;

  // Braces evaluate from left to right, so these reads must follow the column order of the SELECT
  // in row().
  static Row read(Columns& columns) { return {columns.number(), columns.number(), columns.text()}; }
};

List<Collection> Collection::below(Project& project, Id parent) {
  project.requireExists();
  // The top level is stored as NULL, which `=` would never match, so 0 becomes NULL and IS
  // compares it.
  return project.catalog().byIds<Collection>(project.db().all<Id>(
      "SELECT id FROM collections WHERE project = ? AND parent IS nullif(?, 0) ORDER BY name",
      project.id(), parent));
}

Ref<Collection> Collection::create(Project& project, Id parent, const std::string& name) {
  requireFreeName(project, parent, name, nullptr);
  const Id id = project.store().newId();
  project.db().run("INSERT INTO collections VALUES (?, ?, nullif(?, 0), ?)", id, project.id(),
                   parent, name);
  return project.catalog().byId<Collection>(id);
}

Ref<Collection> Collection::withID(Catalog& catalog, const std::string& text) {
  const auto id = catalog.store().db().one<Id>("SELECT id FROM collections WHERE id = ?", text);
  return id ? catalog.byId<Collection>(*id) : nullptr;
}

void Collection::rename(const std::string& name) {
  requireFreeName(*project(), row().parent, name, this);
  db().run("UPDATE collections SET name = ? WHERE id = ?", name, id_);
}

void Collection::erase() { db().run("DELETE FROM collections WHERE id = ?", id_); }

bool Collection::has(Entry& member) {
  return db().any("SELECT 1 FROM members WHERE collection = ? AND asset = ?", id_, member.id());
}

Ref<Node> Collection::add(Entry& member) {
  project()->requireOwn(member);
  db().run("INSERT OR IGNORE INTO members VALUES (?, ?)", id_, member.liveId());
  return aliasOf(member);
}

void Collection::remove(Entry& member) {
  // This goes by id() and not liveId(), so a member in the trash can still be taken out.
  if (!has(member))
    fail(StatusCode::kNoSuchResource, inQuotes(member.name()) + " is not in " + inQuotes(name()));
  db().run("DELETE FROM members WHERE collection = ? AND asset = ?", id_, member.id());
}

Ref<Node> Collection::aliasOf(Entry& member) {
  // The slash keeps this key apart from the bare ids that byId() puts into the same map.
  return catalog().intern<Alias>(nodeID() + "/" + member.assetID(), this, &member);
}

std::string Collection::name() { return row().name; }

Ref<Url> Collection::url() { return project()->urlOf("", "collection=" + nodeID()); }

Ref<Node> Collection::parent() {
  if (const Id above = row().parent) return catalog().byId<Collection>(above);
  return Place::ofProject(*project(), SpecialNode::kProjectCollections);
}

Ref<Project> Collection::project() { return catalog().byId<Project>(row().project); }

List<Node> Collection::children(const Flags& flags) {
  List<Node> nodes = listOf<Node>(below(*project(), id_));
  // The join yields only members that still have an asset row, so entry() has a row to find.
  for (const Id member :
       db().all<Id>("SELECT id FROM members JOIN assets ON id = asset "
                    "WHERE collection = ? AND (trash = 0 OR ?) ORDER BY members.rowid",
                    id_, flags.has(Flag::kShowDeleted))) {
    nodes.push_back(aliasOf(*catalog().entry(member)));
  }
  return nodes;
}

bool Collection::isDeleted() { return !db().any("SELECT 1 FROM collections WHERE id = ?", id_); }

Collection::Row Collection::row() {
  auto row = db().one<Row>("SELECT project, parent, name FROM collections WHERE id = ?", id_);
  if (!row) fail(StatusCode::kNoSuchResource, "The collection was deleted");
  return std::move(*row);
}

Ref<Project> Alias::project() { return member_->project(); }

}  // namespace localcore
