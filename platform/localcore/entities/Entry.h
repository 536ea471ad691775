#pragma once

#include <sys/stat.h>

#include "platform/localcore/entities/Asset.h"

namespace localcore {

struct AssetRow {
  Id id, project, parent;
  std::string name;
  bool isFolder;
  Id trash;
  std::string mimeType;
  Id alternates;
  int64_t created;

  static AssetRow read(Columns& columns);
  static std::optional<AssetRow> find(Database& db, Id id);
  // One that is not in the trash.
  static std::optional<AssetRow> findChild(Database& db, Id parent, const std::string& name);
  // By name, those in the trash too.
  static std::vector<AssetRow> childrenOf(Database& db, Id parent);
};

// A file or folder of a project. It is tracked when the store has it, and untracked while it is
// only in the working folder of the session's user.
class Entry : public Asset {
 public:
  virtual bool isFolder() const = 0;

  bool isTracked() { return id() != 0; }
  bool isRoot() { return isTracked() && row().parent == 0; }

  // Fails when it is untracked or gone for good; liveRow() also when it is in the trash.
  AssetRow row();
  AssetRow liveRow();
  // Fails unless it is live or, if untracked, still in the working folder.
  void requirePresent();

  // Null for the root.
  Ref<Folder> folder();
  // From the root, without a slash at either end.
  std::string path();
  bool isWithin(Entry& ancestor);

  // Puts it into the store, and the folders above it. For the inside of a change.
  void track();

  // What is in the working folder for it, and where; none when the project is not mounted.
  virtual std::optional<struct stat> workingStatus() = 0;
  std::optional<std::string> workingPath();

  Id id() override;
  Id liveId() override { return liveRow().id; }
  Entry& entry() override { return *this; }
  bool exists(Aspect aspect) override;
  Instant created(Aspect aspect) override;
  Instant modified(Aspect aspect) override;

  std::string name() override;
  Ref<Url> url() override;
  Ref<Node> parent() override;
  Ref<Project> project() override;
  bool isContainer() override { return isFolder(); }
  bool isDeleted() override;

 protected:
  Entry(Catalog& catalog, Id project, Id id) : Asset(catalog), projectId_(project), id_(id) {}

 private:
  friend class Catalog;

  const Id projectId_;
  Id id_;
  // These count while `id_` is 0.
  Ref<Folder> untrackedParent_;
  std::string untrackedName_;
};

}  // namespace localcore
