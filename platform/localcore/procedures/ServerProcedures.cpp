// Servers and their users.

#include "platform/localcore/entities/Server.h"
#include "platform/localcore/entities/User.h"
#include "platform/localcore/operations/Projects.h"
#include "platform/localcore/procedures/Procedures.h"

namespace localcore {

namespace {

using Name = const std::string&;

// The listed functions are there for the local server and for no other. What is not listed falls
// to the default, so a new functionality reads as unsupported until it gets a case here.
bool supports(Server& server, orvex::Functionality functionality) {
  using enum orvex::Functionality;
  switch (functionality) {
    case kExploreDeleteFiles:
    case kTrashCan:
    case kAssetIds:
    case kAssetVersioning:
    case kCreateProject:
    case kProjectIds:
    case kServerGuids:
    case kDetectLocal:
    case kVerifyConnection: return server.isLocal();
    default: return false;
  }
}

// Nobody administers a server, and a user has only a name.
template <class T>
const char* none(T&) {
  // A literal lives as long as the program, so the pointer stays good after the call.
  return "";
}

void bindDescription(ProcedureTable& table) {
  using namespace proc::Server;
  table.bind<GetName>(&Server::name);
  table.bind<GetServerURL>(&Server::address);
  // The local server is located by the folder of its store, any other by its name.
  table.bind<GetLocation>(
      [](Server& server) { return server.isLocal() ? server.store().folder() : server.name(); });
  table.bind<GetVersion>([](Server& server) { return server.isLocal() ? MORVANE_VERSION : ""; });
  table.bind<GetAdmin>(none<Server>);
  table.bind<GetEmail>(none<Server>);
  table.bind<GetAdminURL>(none<Server>);
  table.bind<GetGUID>([](Server& server) { return server.row().guid; });
  table.bind<GetProviderName>([](Server& server) { return server.row().provider; });
  table.bind<GetLocalNickname>([](Server& server) { return server.row().nickname; });
  table.bind<SetLocalNickname>(&Server::setNickname);
  // A server that is not local is known only because it was declared, so its origin is kDeclared.
  table.bind<GetOrigin>([](Server& server) {
    return server.isLocal() ? orvex::ServerOrigin::kNone : orvex::ServerOrigin::kDeclared;
  });
  // VerifyConnection below goes through the same requireOnline and drops its answer, so the two
  // cannot disagree.
  table.bind<GetOnline>(&Server::requireOnline);
  table.bind<IsLocal>(&Server::isLocal);
  table.bind<IsVisited>([](Server& server) { return server.row().visited; });
  table.bind<IsBroadcasting>([](Server&) { return false; });
  table.bind<SupportsFunctionality>(supports);
  table.bind<VerifyConnection>([](Server& server, Flags&) { server.requireOnline(); });
  table.bind<RemoveCredentials>([](Server&, Flags&) {});  // none are ever kept
}

void bindProjects(ProcedureTable& table) {
  using namespace proc::Server;
  table.bind<FindProjectForName>(&Server::projectNamed);
  table.bind<FindProjectForID>(&Server::projectWithID);
  table.bind<ExploreProjects>(
      [](Server& server, Container& projects, Flags&) { projects.assign(server.projects()); });
  // The operations return the new project, while the procedures hand it out through a parameter.
  // These lambdas bridge the two, and the parameter is assigned only once the operation has
  // returned.
  table.bind<CreateProject>(
      [](Server& server, Name name, Name info, Out<Project> project, Flags& flags) {
        project = createProject(server, name, info, flags);
      });
  table.bind<CopyProject>([](Server& server, Project& project, Name name, Out<Project> copy,
                             Flags& flags) { copy = copyProject(server, project, name, flags); });
  table.bind<RenameProject>(renameProject);
  table.bind<DeleteProject>(deleteProject);
  // Sharing and unsharing are one operation told apart by its last argument, and neither looks at
  // the flags.
  table.bind<ShareProject>(
      [](Server& server, Project& project, Flags&) { shareProject(server, project, true); });
  table.bind<UnShareProject>(
      [](Server& server, Project& project, Flags&) { shareProject(server, project, false); });
}

// This stands apart from the server's bindings because proc::User and proc::Server both have a
// GetName and a GetEmail. With both using directives in one scope those names would be ambiguous.
void bindUser(ProcedureTable& table) {
  using namespace proc::User;
  table.bind<GetName>(&User::name);
  table.bind<GetDisplayname>(&User::name);
  table.bind<GetEmail>(none<User>);
  table.bind<GetInfo>(none<User>);
  // A user's creation date also serves as the modification date, just as the name serves as the
  // display name.
  table.bind<GetCreationDate>(&User::created);
  table.bind<GetModificationDate>(&User::created);
  table.bind<IsEnabled>([](User&) { return true; });
}

}  // namespace

void bindServer(ProcedureTable& table) {
  bindDescription(table);
  bindProjects(table);
  bindUser(table);
}

}  // namespace localcore
