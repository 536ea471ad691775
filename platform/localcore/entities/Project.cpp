/*
 * Answers questions about a project by querying the store anew each time: the object keeps only
 * its id, so answers follow the tables as they are now. Queries that list things fetch ids, which
 * the catalog turns into objects. Calls that need the project to exist go through row(), directly
 * or by way of requireExists(), and so fail with kProjectDeleted once it is gone; isDeleted() asks
 * the same without failing.
 */
#include "platform/localcore/entities/Project.h"

#include "platform/localcore/entities/File.h"
#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/entities/Server.h"
#include "platform/localcore/entities/User.h"

namespace localcore {

// A braced list is evaluated from left to right, so the columns must be selected in the order of
// the fields.
ProjectRow ProjectRow::read(Columns& columns) {
  return {columns.text(), columns.text(), columns.text(), columns.flag(), columns.number()};
}

Mount Mount::read(Columns& columns) { return {columns.number(), columns.number(), columns.text()}; }

std::vector<Mount> Mount::all(Store& store) {
  return store.db().all<Mount>("SELECT id, project, path FROM mounts WHERE user = ? ORDER BY path",
                               store.user());
}

List<Project> Project::mounted(Catalog& catalog) {
  List<Project> projects;
  for (const Mount& mount : Mount::all(catalog.store()))
    projects.push_back(catalog.byId<Project>(mount.project));
  return projects;
}

ProjectRow Project::row() {
  auto row = db().one<ProjectRow>(
      "SELECT name, info, nickname, shared, root FROM projects WHERE id = ?", id_);
  if (!row) fail(StatusCode::kProjectDeleted, "The project was deleted");
  return std::move(*row);
}

std::optional<Mount> Project::mount() {
  return db().one<Mount>("SELECT id, project, path FROM mounts WHERE project = ? AND user = ?", id_,
                         store().user());
}

Ref<Folder> Project::root() { return catalog().entry(row().root).as<Folder>(); }

void Project::requireOwn(Asset& asset) {
  requireExists();
  // Compares objects, not ids, and so relies on the catalog giving out one object per project.
  if (asset.project().get() != this) {
    fail(StatusCode::kBadParameterPassed, "The asset belongs to another project");
  }
}

Entry& Project::ownEntry(Asset& asset) {
  requireOwn(asset);
  // A version names its file as its entry, so only a file or folder is its own entry.
  if (&asset.entry() != &asset)
    fail(StatusCode::kBadParameterPassed, "A version is no file or folder");
  return asset.entry();
}

List<User> Project::users(const Flags& flags) {
  requireExists();
  List<User> users = catalog().byIds<User>(db().all<Id>("SELECT id FROM users ORDER BY name"));
  if (flags.has(Flag::kOnlyLockHolders)) {
    // Without the flag the list holds every user of the store, whether or not they have touched
    // this project.
    std::erase_if(users, [this](const Ref<User>& user) { return filesLockedBy(*user).empty(); });
  }
  return users;
}

List<File> Project::filesLockedBy(User& user) {
  List<File> files = only<File>(entries(db().all<Id>(
      "SELECT id FROM locks JOIN assets ON id = asset WHERE project = ? AND user = ? ORDER BY name",
      id_, user.id())));
  // A row in locks does not suffice: the file itself decides whether its lock still counts.
  std::erase_if(files, [](const Ref<File>& file) { return !file->lock(); });
  return files;
}

List<Entry> Project::trash(const Flags& flags) {
  // An asset deleted by itself has its own id in trash; one that went along has another's. With a
  // folder (id 7, trash 7) and a file (id 9, trash 7), the default lists 7, kAllLevels lists both,
  // and kOnlyFiles added to that leaves 9.
  return entries(
      db().all<Id>("SELECT id FROM assets WHERE project = ? AND trash <> 0 AND (? OR trash = id) "
                   "AND NOT (? AND is_folder) ORDER BY name",
                   id_, flags.has(Flag::kAllLevels), flags.has(Flag::kOnlyFiles)));
}

List<File> Project::filesWithAlternates() {
  // Sorting by the alternates column first keeps the files that share a value next to each other.
  List<File> files =
      only<File>(entries(db().all<Id>("SELECT id FROM assets WHERE project = ? AND trash = 0 AND "
                                      "alternates <> 0 ORDER BY alternates, name",
                                      id_)));
  std::erase_if(files, [](const Ref<File>& file) { return file->alternates().empty(); });
  return files;
}

Ref<Url> Project::urlOf(const std::string& path, const std::string& query) {
  return Url::onLocalServer(name() + "/" + path, query);
}

Ref<Node> Project::parent() { return server(); }

List<Node> Project::children(const Flags& flags) { return root()->children(flags); }

bool Project::isDeleted() { return !db().any("SELECT 1 FROM projects WHERE id = ?", id_); }

List<Entry> Project::entries(const std::vector<Id>& ids) {
  // Without this check, a deleted project would look like one with empty lists.
  requireExists();
  List<Entry> entries;
  for (const Id id : ids) entries.push_back(catalog().entry(id));
  return entries;
}

}  // namespace localcore
