#include "coreclient/q/QServer.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QContainer.h"
#include "coreclient/q/QFlags.h"
#include "coreclient/q/QProject.h"
#include "coreclient/q/QStatus.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QString QServer::GetName() const { return QString(call(proc::Server::GetName, *this)); }

QString QServer::GetLocation() const { return QString(call(proc::Server::GetLocation, *this)); }

QString QServer::GetVersion() const { return QString(call(proc::Server::GetVersion, *this)); }

QString QServer::GetAdmin() const { return QString(call(proc::Server::GetAdmin, *this)); }

QString QServer::GetEmail() const { return QString(call(proc::Server::GetEmail, *this)); }

QString QServer::GetServerURL() const { return QString(call(proc::Server::GetServerURL, *this)); }

QString QServer::GetAdminURL() const { return QString(call(proc::Server::GetAdminURL, *this)); }

QString QServer::GetGUID() const { return QString(call(proc::Server::GetGUID, *this)); }

QString QServer::GetProviderName() const {
  return QString(call(proc::Server::GetProviderName, *this));
}

QString QServer::GetLocalNickname() const {
  return QString(call(proc::Server::GetLocalNickname, *this));
}

QStatus QServer::SetLocalNickname(const QString& nickname) const {
  return QStatus(call(proc::Server::SetLocalNickname, *this, nickname));
}

int32_t QServer::GetOrigin() const { return call(proc::Server::GetOrigin, *this); }

bool QServer::GetOnline() const { return call(proc::Server::GetOnline, *this); }

bool QServer::IsLocal() const { return call(proc::Server::IsLocal, *this); }

bool QServer::IsVisited() const { return call(proc::Server::IsVisited, *this); }

bool QServer::IsBroadcasting() const { return call(proc::Server::IsBroadcasting, *this); }

bool QServer::SupportsFunctionality(int32_t functionality) const {
  return call(proc::Server::SupportsFunctionality, *this, functionality);
}

QStatus QServer::VerifyConnection(const QFlags& flags) const {
  return QStatus(call(proc::Server::VerifyConnection, *this, flags));
}

QStatus QServer::RemoveCredentials(const QFlags& flags) const {
  return QStatus(call(proc::Server::RemoveCredentials, *this, flags));
}

QProject QServer::FindProjectForName(const QString& name) const {
  return QProject(call(proc::Server::FindProjectForName, *this, name));
}

QProject QServer::FindProjectForID(const QString& id) const {
  return QProject(call(proc::Server::FindProjectForID, *this, id));
}

QStatus QServer::ExploreProjects(QProjectList& projects, const QFlags& flags) const {
  return QStatus(call(proc::Server::ExploreProjects, *this, projects, flags));
}

QStatus QServer::CreateProject(const QString& name, const QString& info, QProject& project,
                               const QFlags& flags) const {
  return QStatus(call(proc::Server::CreateProject, *this, name, info, out(project), flags));
}

QStatus QServer::RenameProject(const QProject& project, const QString& name,
                               const QFlags& flags) const {
  return QStatus(call(proc::Server::RenameProject, *this, project, name, flags));
}

QStatus QServer::CopyProject(const QProject& project, const QString& name, QProject& copy,
                             const QFlags& flags) const {
  return QStatus(call(proc::Server::CopyProject, *this, project, name, out(copy), flags));
}

QStatus QServer::DeleteProject(const QProject& project, const QFlags& flags) const {
  return QStatus(call(proc::Server::DeleteProject, *this, project, flags));
}

QStatus QServer::ShareProject(const QProject& project, const QFlags& flags) const {
  return QStatus(call(proc::Server::ShareProject, *this, project, flags));
}

QStatus QServer::UnShareProject(const QProject& project, const QFlags& flags) const {
  return QStatus(call(proc::Server::UnShareProject, *this, project, flags));
}

}  // namespace orvex::q
