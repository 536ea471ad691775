#pragma once

#include "platform/localcore/entities/Node.h"

namespace localcore {

struct ServerRow {
  std::string provider, guid, nickname;
  bool visited;

  static ServerRow read(Columns& columns);
};

// The local server, which is the store, or a remote one that was declared. A remote server is
// remembered but always offline.
class Server : public Node {
 public:
  using Kind = QCServer;

  Server(Catalog& catalog, std::string address) : Node(catalog), address_(std::move(address)) {}

  static Ref<Server> local(Catalog& catalog);
  // `location` is any URL on the server, or a host name. Null for an unknown server.
  static Ref<Server> find(Catalog& catalog, const std::string& location);
  static Ref<Server> declare(Catalog& catalog, const std::string& location,
                             const std::string& provider);
  // The local one, and the declared or visited ones as the flags ask.
  static List<Server> all(Catalog& catalog, const Flags& flags);

  ServerRow row();
  const std::string& address() const { return address_; }
  bool isLocal() const;
  void requireOnline();

  void setVisited(bool visited);
  void setNickname(const std::string& nickname);

  List<Project> projects();
  // Null when there is none.
  Ref<Project> projectNamed(const std::string& name);
  Ref<Project> projectWithID(const std::string& id);

  std::string name() override { return url()->hostName(); }
  Ref<Url> url() override { return make<Url>(address_); }
  Ref<Node> parent() override;
  Ref<Server> server() override { return Ref(this); }
  List<Node> children(const Flags&) override;

 private:
  const std::string address_;
};

}  // namespace localcore
