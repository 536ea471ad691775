/*
 * Keeps two kinds of grouping: alternates, as columns of the assets table, and collections,
 * through Collection objects. Files with the same nonzero `alternates` number form a group, and
 * `preferred` marks one of them; joinGroupOf is where groups are made and merged. For collections,
 * parentId and ownCollection check that a node belongs to the project, and memberOf turns a node
 * into the entry to add or remove. Creating works as one change, while the members' lists run as
 * batches.
 */
#include "platform/localcore/operations/Groups.h"

#include <algorithm>

#include "platform/localcore/entities/Collection.h"
#include "platform/localcore/entities/File.h"
#include "platform/localcore/entities/Place.h"
#include "platform/localcore/operations/Creation.h"

namespace localcore {

namespace {

void joinGroupOf(File& first, File& other) {
  Database& db = first.db();
  // A first file without a group starts one under a new id and is its preferred file.
  if (!first.liveRow().alternates) {
    db.run("UPDATE assets SET alternates = ?, preferred = 1 WHERE id = ?", first.store().newId(),
           first.id());
  }
  // Takes the other file's whole group along. With the first in group 7 and the other, id 12, in
  // group 9, every row of 9 moves to 7 and loses its mark. If the other has 0, only row 12 moves,
  // since the last test keeps 0 from matching all ungrouped files. Rows already in 7 are skipped
  // and keep their mark.
  db.run(
      "UPDATE assets SET alternates = ?1, preferred = 0 "
      "WHERE alternates <> ?1 AND (id = ?2 OR alternates = ?3 AND alternates <> 0)",
      first.row().alternates, other.id(), other.liveRow().alternates);
}

Collection& ownCollection(Project& project, Node& node) {
  auto* collection = dynamic_cast<Collection*>(&node);
  if (!collection || collection->project().get() != &project) {
    fail(StatusCode::kBadParameterPassed, "The node is no collection of this project");
  }
  return *collection;
}

// 0 for the top.
Id parentId(Project& project, Node& parent) {
  const bool isTop = &parent == Place::ofProject(project, SpecialNode::kProjectCollections).get();
  return isTop ? 0 : ownCollection(project, parent).id();
}

Entry& memberOf(Node& node) {
  // The target is what counts, so an alias stands for the entry it leads to.
  auto* entry = dynamic_cast<Entry*>(node.target().get());
  if (!entry)
    fail(StatusCode::kBadParameterPassed, "Only files and folders can be members of a collection");
  return *entry;
}

}  // namespace

void makeAlternates(Project& project, const List<File>& files) {
  project.catalog().change([&] {
    for (const Ref<File>& file : files) project.requireOwn(*file);
    // all_of is true for an empty list without calling front(), so no files at all fail here too,
    // as does one file named twice.
    if (std::ranges::all_of(files, [&](const Ref<File>& file) { return file == files.front(); })) {
      fail(StatusCode::kBadParameterPassed, "It takes two files to make alternates");
    }
    // The first file is joined to itself as well, which gives it a group; the second update then
    // skips it.
    for (const Ref<File>& file : files) joinGroupOf(*files.front(), *file);
  });
}

Ref<File> makeAlternateFromVersion(Project& project, Version& version, const std::string& name) {
  Ref<File> alternate;
  project.catalog().change([&] {
    project.requireOwn(version);
    alternate = copyInto(*version.file().folder(), name, version, {}).as<File>();
    joinGroupOf(version.file(), *alternate);
  });
  return alternate;
}

Ref<Status> removeAlternates(Project& project, const List<File>& files) {
  return forEach(project, files, [&](File& file) {
    project.requireOwn(file);
    // Only this row leaves; the others in the group keep their number and marks.
    project.db().run("UPDATE assets SET alternates = 0, preferred = 0 WHERE id = ?", file.row().id);
  });
}

void setPreferredAlternate(Project& project, File& file) {
  project.catalog().change([&] {
    project.requireOwn(file);
    // Called only for its failure when the file has no group.
    preferredAlternate(file);
    // One statement sets the mark and clears the old one: the comparison gives 1 for this file and
    // 0 for the others.
    project.db().run(
        "UPDATE assets SET preferred = (id = ?) WHERE alternates = ? AND alternates <> 0",
        file.id(), file.row().alternates);
  });
}

Ref<File> preferredAlternate(File& file) {
  const List<File> group = file.alternates();
  if (group.empty())
    fail(StatusCode::kNoSuchResource, inQuotes(file.path()) + " has no alternates");
  // Relies on File::alternates() listing the preferred file first.
  return group.front();
}

Ref<Node> createCollection(Project& project, Node& parent, const std::string& name,
                           const List<Node>& members) {
  Ref<Collection> collection;
  project.catalog().change([&] {
    collection = Collection::create(project, parentId(project, parent), name);
    // A node that cannot be a member undoes the new collection too, unlike in addMembers, where
    // the others still go in.
    for (const Ref<Node>& member : members) collection->add(memberOf(*member));
  });
  return collection;
}

Ref<Status> addMembers(Project& project, Node& node, const List<Node>& members,
                       List<Node>* aliases) {
  Collection& collection = ownCollection(project, node);
  return forEach(project, members, [&](Node& member) {
    const Ref<Node> alias = collection.add(memberOf(member));
    // Gets an alias only for a member that was added, so positions need not match those in
    // `members`.
    if (aliases) aliases->push_back(alias);
  });
}

Ref<Status> removeMembers(Project& project, Node& node, const List<Node>& members) {
  // Called only to fail early unless the node is the project's place for collections or one of its
  // collections.
  parentId(project, node);
  return forEach(project, members, [&](Node& member) {
    auto* inner = dynamic_cast<Collection*>(&member);
    // Comes before memberOf, which accepts only files and folders, and also serves the project's
    // place, where there is no collection to remove from.
    if (inner && inner->parent().get() == &node) return inner->erase();
    project.requireOwn(memberOf(member));
    ownCollection(project, node).remove(memberOf(member));
  });
}

}  // namespace localcore
