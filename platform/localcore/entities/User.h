#pragma once

#include "platform/localcore/entities/Node.h"
#include "platform/localcore/values/DateTime.h"

namespace localcore {

// Somebody who has used the store. The name is all that is known of them.
class User : public Node {
 public:
  using Kind = QCUser;

  User(Catalog& catalog, Id id) : Node(catalog), id_(id) {}

  static Ref<User> current(Catalog& catalog) { return catalog.byId<User>(catalog.store().user()); }
  // Fails for an unknown name.
  static Ref<User> named(Catalog& catalog, const std::string& name);

  Id id() const { return id_; }
  Instant created();

  std::string name() override;
  Ref<Url> url() override { return Url::onLocalServer("", "user=" + escapePath(name())); }
  Ref<Node> parent() override;
  bool isContainer() override { return false; }

 private:
  const Id id_;
};

}  // namespace localcore
