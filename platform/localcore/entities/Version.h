/*
 * Lets one state of a file be used as an asset, backed by a row of the versions table. The object
 * holds just its identity and its file; the finders of the row need no such object, only a
 * database.
 */
#pragma once

#include "platform/localcore/entities/Asset.h"

namespace localcore {

class File;
class User;

struct VersionRow {
  Id id, asset;
  int64_t number;
  Content content;
  std::string comment;
  Id user;
  int64_t created;

  static VersionRow read(Columns& columns);
  static std::optional<VersionRow> find(Database& db, Id id);
  static std::optional<VersionRow> numbered(Database& db, Id asset, int64_t number);
  static std::optional<VersionRow> newestOf(Database& db, Id asset);
};

// One state of a file. Its local side is the copy that was last previewed.
class Version : public Asset {
 public:
  using Kind = QCVersion;

  Version(Catalog& catalog, File* file, Id id);

  static Ref<Version> of(File& file, Id id);

  // Fails once it is deleted.
  VersionRow row();
  File& file();
  bool isHead();
  Ref<User> author();

  std::string previewPath;

  Id id() override { return id_; }
  Id liveId() override;
  // Gives the file, not this object, which is how callers tell a version from an entry.
  Entry& entry() override;
  bool exists(Aspect aspect) override;
  // Even for the local side this is the date in the store, not that of the previewed copy on disk;
  // an absent side gives an empty Instant.
  Instant created(Aspect aspect) override {
    return exists(aspect) ? Instant{row().created} : Instant();
  }
  Instant modified(Aspect aspect) override { return created(aspect); }

  std::string name() override;
  Ref<Url> url() override;
  Ref<Node> parent() override;
  Ref<Project> project() override;
  bool isContainer() override { return false; }
  bool isDeleted() override;

 private:
  // Keeps the file alive as long as the version is.
  const Ref<File> file_;
  const Id id_;
};

}  // namespace localcore
