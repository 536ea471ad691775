/*
 * Presents one stored state of a file, reading its row from the versions table whenever a value is
 * needed. Name, parent and project come from the owning file, so a rename of the file shows in its
 * versions at once. Objects are made through of(), which interns them by version id.
 */
#include "platform/localcore/entities/Version.h"

#include <unistd.h>

#include "platform/localcore/entities/File.h"
#include "platform/localcore/entities/Project.h"
#include "platform/localcore/entities/User.h"

namespace localcore {

VersionRow VersionRow::read(Columns& columns) {
  // The queries below select *, so this order must be that of the table's columns. Content takes
  // two of them, digest and size.
  return {columns.number(), columns.number(), columns.number(), {columns.text(), columns.number()},
          columns.text(),   columns.number(), columns.number()};
}

std::optional<VersionRow> VersionRow::find(Database& db, Id id) {
  return db.one<VersionRow>("SELECT * FROM versions WHERE id = ?", id);
}

std::optional<VersionRow> VersionRow::numbered(Database& db, Id asset, int64_t number) {
  // Numbers count within one asset, so the number alone would not identify a version.
  return db.one<VersionRow>("SELECT * FROM versions WHERE asset = ? AND number = ?", asset, number);
}

std::optional<VersionRow> VersionRow::newestOf(Database& db, Id asset) {
  return db.one<VersionRow>("SELECT * FROM versions WHERE asset = ? ORDER BY number DESC LIMIT 1",
                            asset);
}

Version::Version(Catalog& catalog, File* file, Id id) : Asset(catalog), file_(file), id_(id) {}

Ref<Version> Version::of(File& file, Id id) {
  return file.catalog().intern<Version>(std::to_string(id), &file, id);
}

VersionRow Version::row() {
  if (auto row = VersionRow::find(db(), id_)) return std::move(*row);
  // Asked first, so that a deleted project is reported as such and not as a missing version.
  project()->requireExists();
  fail(StatusCode::kNoSuchResource, "The version was deleted");
}

File& Version::file() { return *file_; }

bool Version::isHead() { return file_->head().id == id_; }

Ref<User> Version::author() { return catalog().byId<User>(row().user); }

Id Version::liveId() {
  file_->liveRow();
  // The id is known already; reading the row makes the call fail for a deleted version.
  return row().id;
}

Entry& Version::entry() { return *file_; }

bool Version::exists(Aspect aspect) {
  return isLocalSide(aspect) ? access(previewPath.c_str(), F_OK) == 0 : !isDeleted();
}

std::string Version::name() { return file_->name(); }

Ref<Url> Version::url() {
  return project()->urlOf(file_->path(), "version=" + std::to_string(row().number));
}

Ref<Node> Version::parent() { return file_; }

Ref<Project> Version::project() { return file_->project(); }

// Losing either the row or the file is enough.
bool Version::isDeleted() { return !VersionRow::find(db(), id_) || file_->isDeleted(); }

}  // namespace localcore
