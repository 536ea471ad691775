/*
 * Finds users in the users table by name or id, and reads their data afresh on each call.
 */
#include "platform/localcore/entities/User.h"

#include "platform/localcore/entities/Server.h"

namespace localcore {

Ref<User> User::named(Catalog& catalog, const std::string& name) {
  const auto id = catalog.store().db().one<Id>("SELECT id FROM users WHERE name = ?", name);
  // Names are matched exactly as the database compares them; no user is created for an unknown
  // one.
  if (!id) fail(StatusCode::kNoSuchResource, "There is no user " + inQuotes(name));
  return catalog.byId<User>(*id);
}

Instant User::created() {
  return {db().one<int64_t>("SELECT created FROM users WHERE id = ?", id_)};
}

std::string User::name() {
  return db().one<std::string>("SELECT name FROM users WHERE id = ?", id_).value();
}

Ref<Node> User::parent() { return server(); }

}  // namespace localcore
