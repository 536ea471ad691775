#pragma once

#include "platform/localcore/entities/Entry.h"

namespace localcore {

// A named set of a project's files and folders, which may hold further collections. Members that
// change it are for the inside of a change.
class Collection : public Node {
 public:
  Collection(Catalog& catalog, Id id) : Node(catalog), id_(id) {}

  // `parent` is 0 for the top.
  static List<Collection> below(Project& project, Id parent);
  static Ref<Collection> create(Project& project, Id parent, const std::string& name);
  // Null when there is none.
  static Ref<Collection> withID(Catalog& catalog, const std::string& id);

  Id id() const { return id_; }
  void rename(const std::string& name);
  void erase();

  bool has(Entry& member);
  // Answers the alias that stands for the member.
  Ref<Node> add(Entry& member);
  void remove(Entry& member);
  Ref<Node> aliasOf(Entry& member);

  std::string name() override;
  Ref<Url> url() override;
  std::string nodeID() override { return std::to_string(id_); }
  Ref<Node> parent() override;
  Ref<Project> project() override;
  List<Node> children(const Flags& flags) override;
  bool isDeleted() override;

 private:
  struct Row;
  Row row();

  const Id id_;
};

// A member of a collection as it appears there.
class Alias : public Node {
 public:
  Alias(Catalog& catalog, Collection* collection, Entry* member)
      : Node(catalog), collection_(collection), member_(member) {}

  std::string name() override { return member_->name(); }
  Ref<Url> url() override {
    return make<Url>(collection_->url()->text() + "&member=" + member_->assetID());
  }
  Ref<Node> parent() override { return collection_; }
  Ref<Project> project() override;
  bool isContainer() override { return false; }
  bool isDeleted() override { return member_->isDeleted() || !collection_->has(*member_); }
  Ref<Node> target() override { return member_; }

 private:
  const Ref<Collection> collection_;
  const Ref<Entry> member_;
};

}  // namespace localcore
