#pragma once

#include "platform/localcore/entities/Node.h"

namespace localcore {

class Asset;
class File;
class User;

struct ProjectRow {
  std::string name, info, nickname;
  bool shared;
  Id root;

  static ProjectRow read(Columns& columns);
};

// Where the session's user has a project's working folder.
struct Mount {
  Id id;
  Id project;
  std::string path;

  static Mount read(Columns& columns);
  static std::vector<Mount> all(Store& store);
};

// A tree of assets on the local server. Once it is deleted, its operations fail with that status.
class Project : public Node {
 public:
  using Kind = QCProject;

  Project(Catalog& catalog, Id id) : Node(catalog), id_(id) {}

  static List<Project> mounted(Catalog& catalog);

  Id id() const { return id_; }
  ProjectRow row();
  void requireExists() { row(); }
  std::optional<Mount> mount();
  Ref<Folder> root();

  // Fails unless the asset is this project's. The second form refuses versions as well.
  void requireOwn(Asset& asset);
  Entry& ownEntry(Asset& asset);

  List<User> users(const Flags& flags);
  List<File> filesLockedBy(User& user);
  // Whatever was deleted; with Flag::kAllLevels also what went along with it.
  List<Entry> trash(const Flags& flags);
  List<File> filesWithAlternates();

  std::string name() override { return row().name; }
  Ref<Url> url() override { return urlOf(""); }
  Ref<Url> urlOf(const std::string& path, const std::string& query = "");
  std::string nodeID() override { return std::to_string(id_); }
  Ref<Node> parent() override;
  Ref<Project> project() override { return Ref(this); }
  List<Node> children(const Flags& flags) override;
  bool isDeleted() override;

 private:
  List<Entry> entries(const std::vector<Id>& ids);

  const Id id_;
};

}  // namespace localcore
