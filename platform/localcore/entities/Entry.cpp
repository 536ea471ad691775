/*
 * Gives files and folders their common behaviour, whether the store has them or just the working
 * folder does. An entry with an id reads its row on each request; one without is described by its
 * parent folder and name. id() may turn the second kind into the first at any call, when a
 * matching row has appeared, and track() does so on purpose by inserting the row. Both go through
 * Catalog::entry(), so callers keep the object they already hold. Times and existence come from
 * the store or from the disk, depending on the aspect asked for.
 */
#include "platform/localcore/entities/Entry.h"

#include <fcntl.h>

#include "platform/localcore/entities/File.h"
#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/entities/WorkingCopy.h"
#include "platform/localcore/values/MimeTypes.h"

namespace localcore {

namespace {

std::string selectAssets(const char* condition) {
  return std::string(
             "SELECT id, project, parent, name, is_folder, trash, mime_type, alternates, created "
             "FROM assets WHERE ") +
         condition;
}

// Gives milliseconds, dropping the rest: 2 s and 345'678'901 ns make 2345.
Instant instantOf(int64_t seconds, int64_t nanoseconds) {
  return {seconds * 1000 + nanoseconds / 1'000'000};
}

}  // namespace

AssetRow AssetRow::read(Columns& columns) {
  // The order must match the columns in selectAssets(), as braces evaluate from left to right.
  return {columns.number(), columns.number(), columns.number(), columns.text(),  columns.flag(),
          columns.number(), columns.text(),   columns.number(), columns.number()};
}

std::optional<AssetRow> AssetRow::find(Database& db, Id id) {
  return db.one<AssetRow>(selectAssets("id = ?"), id);
}

std::optional<AssetRow> AssetRow::findChild(Database& db, Id parent, const std::string& name) {
  return db.one<AssetRow>(selectAssets("parent = ? AND name = ? AND trash = 0"), parent, name);
}

std::vector<AssetRow> AssetRow::childrenOf(Database& db, Id parent) {
  return db.all<AssetRow>(selectAssets("parent = ? ORDER BY name"), parent);
}

// Another process may have added it meanwhile; the catalog then gives this object the row's id.
Id Entry::id() {
  // An id stays once it is set, so the lookup by parent and name runs only for untracked entries,
  // and again at each call until a row turns up.
  if (id_ != 0) return id_;
  if (const auto row = AssetRow::findChild(db(), untrackedParent_->id(), untrackedName_))
    catalog().entry(*row);
  return id_;
}

AssetRow Entry::row() {
  if (!isTracked())
    fail(StatusCode::kNoSuchResource, inQuotes(path()) + " has never been checked in");
  if (auto row = AssetRow::find(db(), id_)) return std::move(*row);
  // When the whole project is gone, its own failure is raised in place of the one below.
  project()->requireExists();
  fail(StatusCode::kNoSuchResource, "The asset was deleted for good");
}

AssetRow Entry::liveRow() {
  AssetRow found = row();
  if (found.trash) fail(StatusCode::kNoSuchResource, inQuotes(path()) + " is in the trash");
  return found;
}

void Entry::requirePresent() {
  if (isTracked()) {
    liveRow();
  } else if (!workingStatus()) {
    fail(StatusCode::kNoSuchResource, inQuotes(path()) + " is gone");
  }
}

Ref<Folder> Entry::folder() {
  return isTracked() ? catalog().entry(row().parent).as<Folder>() : untrackedParent_;
}

std::string Entry::path() {
  if (!isTracked()) return joinPath(untrackedParent_->path(), untrackedName_);
  std::string path;
  // Climbs until the row without a parent, the root, whose name is left out. For b.txt in folder
  // a, the path grows from "b.txt" to "a/b.txt"; the root itself gives an empty path.
  for (AssetRow step = row(); step.parent; step = AssetRow::find(db(), step.parent).value()) {
    path = path.empty() ? step.name : step.name + "/" + path;
  }
  return path;
}

// An entry counts as within itself. Comparing pointers works because the catalog keeps one object
// for each entity.
bool Entry::isWithin(Entry& ancestor) {
  Ref<Entry> step(this);
  while (step && step.get() != &ancestor) step = step->folder();
  return static_cast<bool>(step);
}

void Entry::track() {
  if (isTracked()) return;
  // The parents go first, since the new row needs the id of its folder.
  untrackedParent_->track();
  untrackedParent_->requireAsParent();
  if (const auto taken = AssetRow::findChild(db(), untrackedParent_->id(), untrackedName_)) {
    failNameTaken(*catalog().entry(*taken));
  }
  // Only the asset row is added here. A file also needs addVersion() in the same change, because
  // head() relies on there being a version.
  const Id id = store().newId();
  db().run(
      "INSERT INTO assets (id, project, parent, name, is_folder, mime_type, created) VALUES (?, ?, "
      "?, ?, ?, ?, ?)",
      id, projectId_, untrackedParent_->id(), untrackedName_, isFolder(),
      isFolder() ? "" : mimeTypeFor(untrackedName_), *store().now().milliseconds);
  // Called for its effect: the catalog gives this object the id of the new row.
  catalog().entry(id);
}

std::optional<std::string> Entry::workingPath() {
  const auto copy = WorkingCopy::ifMounted(*project());
  if (!copy) return std::nullopt;
  return copy->folder().absolute(copy->pathOf(*this));
}

bool Entry::exists(Aspect aspect) {
  return isLocalSide(aspect) ? workingStatus().has_value() : isTracked() && !isDeleted();
}

Instant Entry::created(Aspect aspect) {
  if (!isLocalSide(aspect)) return {row().created};
  struct statx status;
  // workingStatus() has to be tested first, as workingPath() is dereferenced without a check and
  // is empty when the project is not mounted.
  if (!workingStatus() ||
      statx(AT_FDCWD, workingPath()->c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &status) != 0 ||
      !(status.stx_mask & STATX_BTIME)) {
    // Not every file system records a birth time, so the modification time stands in; with nothing
    // on disk that is an empty Instant.
    return modified(aspect);
  }
  return instantOf(status.stx_btime.tv_sec, status.stx_btime.tv_nsec);
}

Instant Entry::modified(Aspect aspect) {
  if (!isLocalSide(aspect))
    return {isFolder() ? row().created : static_cast<File*>(this)->head().created};
  const auto status = workingStatus();
  return status ? instantOf(status->st_mtim.tv_sec, status->st_mtim.tv_nsec) : Instant();
}

std::string Entry::name() {
  if (!isTracked()) return untrackedName_;
  return isRoot() ? project()->name() : row().name;
}

Ref<Url> Entry::url() { return project()->urlOf(path() + (isFolder() && !isRoot() ? "/" : "")); }

// In the browsing tree the project stands in for its root folder.
Ref<Node> Entry::parent() {
  const Ref<Folder> above = folder();
  if (above && !above->isRoot()) return above;
  return project();
}

Ref<Project> Entry::project() { return catalog().byId<Project>(projectId_); }

bool Entry::isDeleted() {
  if (!isTracked()) return false;
  const auto row = AssetRow::find(db(), id_);
  // A missing row counts as deleted too, so this answers where row() would fail.
  return !row || row->trash;
}

}  // namespace localcore
