#pragma once

#include "platform/localcore/entities/Node.h"

namespace localcore {

using orvex::SpecialNode;

// A special node: the workspaces or the mounted projects, or a project's trash, users, alternates
// or collections.
class Place : public Node {
 public:
  Place(Catalog& catalog, Project* project, SpecialNode kind);

  // Null for a kind that the session, or a project, does not have.
  static Ref<Place> ofSession(Catalog& catalog, SpecialNode kind);
  static Ref<Place> ofProject(Project& project, SpecialNode kind);

  // What follows "place=" in a URL.
  static std::optional<SpecialNode> kindNamed(std::string_view key);

  SpecialNode kind() const { return kind_; }

  std::string name() override;
  Ref<Url> url() override;
  Ref<Node> parent() override;
  Ref<Project> project() override;
  Ref<Server> server() override;
  List<Node> children(const Flags& flags) override;

 private:
  const Ref<Project> project_;
  const SpecialNode kind_;
};

}  // namespace localcore
