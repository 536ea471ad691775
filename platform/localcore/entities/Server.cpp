/*
 * Reduces every way of writing a server's location to one address, which serves as the key of its
 * row and of its object in the catalog. find() and declare() normalise the location before they
 * touch the servers table, so different spellings meet in the same row. Projects are read from the
 * local store, and requireOnline() turns away remote servers before those queries run. Updates of
 * a row are wrapped in the catalog's change().
 */
#include "platform/localcore/entities/Server.h"

#include "platform/localcore/entities/Place.h"
#include "platform/localcore/entities/Project.h"
#include "platform/localcore/values/Text.h"

namespace localcore {

namespace {

constexpr char kLocalAddress[] = "morvane://localhost/";

// Without the user, who may come with a password.
std::string addressOf(const std::string& location) {
  // A bare host name gets a scheme in front, or it would not parse as a host.
  const Url url(location.find("://") == location.npos ? "morvane://" + location : location);
  if (url.hostName().empty())
    fail(StatusCode::kIllegalUrl, inQuotes(location) + " names no server");
  const UrlParts& parts = url.parts();
  // The names of this machine become one constant, which lets isLocal() compare plain strings. An
  // address with a port stays a server of its own.
  if (url.isProductUrl() && url.isOnThisMachine() && parts.port.empty()) return kLocalAddress;
  // Path and query are dropped, and lower case makes the lookup blind to the case in which a host
  // was typed.
  return lowerCase(UrlParts{parts.scheme, url.hostName(), parts.port, "/", "", ""}.text());
}

Ref<Server> serverAt(Catalog& catalog, const std::string& address) {
  return catalog.intern<Server>(address, address);
}

}  // namespace

ServerRow ServerRow::read(Columns& columns) {
  return {columns.text(), columns.text(), columns.text(), columns.flag()};
}

Ref<Server> Server::local(Catalog& catalog) { return serverAt(catalog, kLocalAddress); }

Ref<Server> Server::find(Catalog& catalog, const std::string& location) {
  const std::string address = addressOf(location);
  const bool known = catalog.store().db().any("SELECT 1 FROM servers WHERE url = ?", address);
  return known ? serverAt(catalog, address) : nullptr;
}

Ref<Server> Server::declare(Catalog& catalog, const std::string& location,
                            const std::string& provider) {
  const std::string address = addressOf(location);
  catalog.change([&] {
    // Declaring a known server again changes nothing: the provider given first stays.
    catalog.store().db().run("INSERT OR IGNORE INTO servers (url, provider) VALUES (?, ?)", address,
                             provider);
  });
  return serverAt(catalog, address);
}

List<Server> Server::all(Catalog& catalog, const Flags& flags) {
  // The local server comes first and is left out of the query, so it appears once. AND binds
  // tighter than OR: kDeclaredServers brings every other row, kVisitedServers alone just the
  // visited ones, and neither flag none.
  List<Server> servers{local(catalog)};
  for (const std::string& address : catalog.store().db().all<std::string>(
           "SELECT url FROM servers WHERE url <> ? AND (? OR ? AND visited) ORDER BY url",
           kLocalAddress, flags.has(Flag::kDeclaredServers), flags.has(Flag::kVisitedServers))) {
    servers.push_back(serverAt(catalog, address));
  }
  return servers;
}

ServerRow Server::row() {
  // Presumes a row for this address; value() throws when there is none.
  return db()
      .one<ServerRow>("SELECT provider, guid, nickname, visited FROM servers WHERE url = ?",
                      address_)
      .value();
}

bool Server::isLocal() const { return address_ == kLocalAddress; }

void Server::requireOnline() {
  if (!isLocal())
    fail(StatusCode::kNetworkFailure, "The server " + inQuotes(address_) + " cannot be reached");
  store();
}

void Server::setVisited(bool visited) {
  catalog().change(
      [&] { db().run("UPDATE servers SET visited = ? WHERE url = ?", visited, address_); });
}

void Server::setNickname(const std::string& nickname) {
  catalog().change(
      [&] { db().run("UPDATE servers SET nickname = ? WHERE url = ?", nickname, address_); });
}

List<Project> Server::projects() {
  requireOnline();
  return catalog().byIds<Project>(db().all<Id>("SELECT id FROM projects ORDER BY name"));
}

Ref<Project> Server::projectNamed(const std::string& name) {
  requireOnline();
  const auto id = db().one<Id>("SELECT id FROM projects WHERE name = ?", name);
  return id ? catalog().byId<Project>(*id) : nullptr;
}

Ref<Project> Server::projectWithID(const std::string& text) {
  requireOnline();
  // The text is bound as it is, so text that is no id matches no row and gives null, not a parse
  // error.
  const auto id = db().one<Id>("SELECT id FROM projects WHERE id = ?", text);
  return id ? catalog().byId<Project>(*id) : nullptr;
}

Ref<Node> Server::parent() { return Place::ofSession(catalog(), SpecialNode::kWorkspaces); }

List<Node> Server::children(const Flags&) { return listOf<Node>(projects()); }

}  // namespace localcore
