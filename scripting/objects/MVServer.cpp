// A server and the projects on it.

#include "scripting/model/binding/Members.h"
#include "scripting/objects/HostCall.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

QProject firstArgument(ProductObject& server, const Array& args) {
  return Conversion<QProject>::read({server, args, 0});
}

const Binding::Guard kDestructive = hostCallGuard(HostCall::Operation::kDestructive, firstArgument);
const Binding::Guard kConstructive =
    hostCallGuard(HostCall::Operation::kConstructive, firstArgument);

}  // namespace

const PropertyTable gServerProperties = {
    {.constructor = "MVServer", .recorded = kRecordCount | kRecordEmpty, .dropsOtherWrites = true},
    {
        isValidProperty(),
        property(1, "origin", &QServer::GetOrigin),
        property(2, "version", &QServer::GetVersion),
        property(3, "location", &QServer::GetLocation),
        property(4, "name", &QServer::GetName),
        property(5, "admin", &QServer::GetAdmin),
        property(6, "email", &QServer::GetEmail),
        property(7, "serverURL", &QServer::GetServerURL),
        property(8, "adminURL", &QServer::GetAdminURL),
        property(9, "guid", &QServer::GetGUID),
        property(10, "providerName", &QServer::GetProviderName),
        property(11, "localNickname", &QServer::GetLocalNickname)
            .writtenBy(setter(&QServer::SetLocalNickname), WhenEmpty::kIgnore),
        property(12, "isLocal", &QServer::IsLocal),
        property(13, "isVisited", &QServer::IsVisited),
        property(14, "online", &QServer::GetOnline),
        property(15, "isBroadcasting", &QServer::IsBroadcasting),
        method(16, "exploreProjects", &QServer::ExploreProjects, {"flags"}, {"projectList"}),
        method(17, "supportsFunctionality", &QServer::SupportsFunctionality, {"functionality"}),
        method(18, "verifyConnection", &QServer::VerifyConnection, {"flags"}),
        method(19, "findProjectForName", &QServer::FindProjectForName, {"projectName"}).orNull(),
        method(20, "findProjectForID", &QServer::FindProjectForID, {"projectID"}).orNull(),
        method(21, "createProject", &QServer::CreateProject, {"name", "infotext", "flags"},
               {"newProject"})
            .naming(0),
        method(22, "renameProject", &QServer::RenameProject, {"project", "newProjectName", "flags"})
            .guardedBy(kConstructive, 1)
            .naming(1),
        method(23, "copyProject", &QServer::CopyProject, {"project", "copyProjectName", "flags"},
               {"newProject"})
            .guardedBy(kConstructive, 2)
            .naming(1),
        method(24, "deleteProject", &QServer::DeleteProject, {"project", "flags"})
            .guardedBy(kDestructive, 1),
        method(25, "shareProject", &QServer::ShareProject, {"project", "flags"}),
        method(26, "unShareProject", &QServer::UnShareProject, {"project", "flags"}),
        method(27, "removeCredentials", &QServer::RemoveCredentials, {"flags"}),
        equalityOperator(),
    }};

}  // namespace MVScripting
