#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// A server and the projects on it.
class QServer : public QHandle<QCServer> {
 public:
  using QHandle::QHandle;

  QString GetName() const;
  QString GetLocation() const;
  QString GetVersion() const;
  QString GetAdmin() const;
  QString GetEmail() const;
  QString GetServerURL() const;
  QString GetAdminURL() const;
  QString GetGUID() const;
  QString GetProviderName() const;
  QString GetLocalNickname() const;
  QStatus SetLocalNickname(const QString& nickname) const;
  int32_t GetOrigin() const;
  bool GetOnline() const;
  bool IsLocal() const;
  bool IsVisited() const;
  bool IsBroadcasting() const;
  bool SupportsFunctionality(int32_t functionality) const;
  QStatus VerifyConnection(const QFlags& flags) const;
  QStatus RemoveCredentials(const QFlags& flags) const;

  // Projects.
  QProject FindProjectForName(const QString& name) const;
  QProject FindProjectForID(const QString& id) const;
  QStatus ExploreProjects(QProjectList& projects, const QFlags& flags) const;
  QStatus CreateProject(const QString& name, const QString& info, QProject& project,
                        const QFlags& flags) const;
  QStatus RenameProject(const QProject& project, const QString& name, const QFlags& flags) const;
  QStatus CopyProject(const QProject& project, const QString& name, QProject& copy,
                      const QFlags& flags) const;
  QStatus DeleteProject(const QProject& project, const QFlags& flags) const;
  QStatus ShareProject(const QProject& project, const QFlags& flags) const;
  QStatus UnShareProject(const QProject& project, const QFlags& flags) const;
};

}  // namespace orvex::q
