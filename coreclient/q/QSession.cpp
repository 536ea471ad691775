#include "coreclient/q/QSession.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QAsset.h"
#include "coreclient/q/QContainer.h"
#include "coreclient/q/QCustomMenu.h"
#include "coreclient/q/QDateTime.h"
#include "coreclient/q/QFile.h"
#include "coreclient/q/QFileSpec.h"
#include "coreclient/q/QFlags.h"
#include "coreclient/q/QFolder.h"
#include "coreclient/q/QNode.h"
#include "coreclient/q/QProject.h"
#include "coreclient/q/QServer.h"
#include "coreclient/q/QStatus.h"
#include "coreclient/q/QString.h"
#include "coreclient/q/QURL.h"

namespace orvex::q {

QStatus QSession::ExploreServers(QServerList& servers, const QFlags& flags) const {
  return QStatus(call(proc::Session::ExploreServers, *this, servers, flags));
}

QServer QSession::FindServer(const QString& url, const QString& provider) const {
  return QServer(call(proc::Session::FindServer, *this, url, provider));
}

QServer QSession::DeclareServer(const QString& url, const QString& provider) const {
  return QServer(call(proc::Session::DeclareServer, *this, url, provider));
}

QStatus QSession::ConnectServer(const QString& url, const QString& provider, QServer& server,
                                const QFlags& flags) const {
  return QStatus(call(proc::Session::ConnectServer, *this, url, provider, out(server), flags));
}

QStatus QSession::VisitServer(const QServer& server) const {
  return QStatus(call(proc::Session::VisitServer, *this, server));
}

QStatus QSession::UnvisitServer(const QServer& server) const {
  return QStatus(call(proc::Session::UnvisitServer, *this, server));
}

QProject QSession::FindProjectForProjectID(const QString& id) const {
  return QProject(call(proc::Session::FindProjectForProjectID, *this, id));
}

QProject QSession::FindProjectForURL(const QURL& url) const {
  return QProject(call(proc::Session::FindProjectForURL, *this, url));
}

QProject QSession::FindProjectForReplicaPath(const QString& path) const {
  return QProject(call(proc::Session::FindProjectForReplicaPath, *this, path));
}

QProject QSession::FindProjectForReplicaSpec(const QFileSpec& spec) const {
  return QProject(call(proc::Session::FindProjectForReplicaSpec, *this, spec));
}

QStatus QSession::GetKnownProject(const QString& location, QProject& project) const {
  return QStatus(call(proc::Session::GetKnownProject, *this, location, out(project)));
}

QStatus QSession::GetKnownProjectForURL(const QURL& url, QProject& project) const {
  return QStatus(call(proc::Session::GetKnownProjectForURL, *this, url, out(project)));
}

QStatus QSession::GetKnownProjectAssetForURL(const QURL& url, QProject& project, QAsset& asset,
                                             const QFlags& flags) const {
  clearLastFirst(project, asset);
  return QStatus(
      call(proc::Session::GetKnownProjectAssetForURL, *this, url, out(project), out(asset), flags));
}

QStatus QSession::GetKnownProjectFileForURL(const QURL& url, QProject& project, QFile& file,
                                            const QFlags& flags) const {
  clearLastFirst(project, file);
  return QStatus(
      call(proc::Session::GetKnownProjectFileForURL, *this, url, out(project), out(file), flags));
}

QStatus QSession::GetKnownProjectFolderForURL(const QURL& url, QProject& project, QFolder& folder,
                                              const QFlags& flags) const {
  clearLastFirst(project, folder);
  return QStatus(call(proc::Session::GetKnownProjectFolderForURL, *this, url, out(project),
                      out(folder), flags));
}

QURL QSession::GetURL(const QString& location) const {
  return QURL(call(proc::Session::GetURL, *this, location));
}

QURL QSession::GetKnownURL(const QString& location) const {
  return QURL(call(proc::Session::GetKnownURL, *this, location));
}

QURL QSession::GetKnownURLForReplica(const QString& location) const {
  return QURL(call(proc::Session::GetKnownURLForReplica, *this, location));
}

QURL QSession::GetURLForFilePath(const QString& path) const {
  return QURL(call(proc::Session::GetURLForFilePath, *this, path));
}

QURL QSession::GetURLForFileSpec(const QFileSpec& spec) const {
  return QURL(call(proc::Session::GetURLForFileSpec, *this, spec));
}

QURL QSession::GetSpecialNodeURL(int32_t kind) const {
  return QURL(call(proc::Session::GetSpecialNodeURL, *this, kind));
}

QNode QSession::GetSpecialNode(int32_t kind) const {
  return QNode(call(proc::Session::GetSpecialNode, *this, kind));
}

QNode QSession::GetKnownNode(const QURL& url) const {
  return QNode(call(proc::Session::GetKnownNode, *this, url));
}

bool QSession::UpdateFavoritesForRename(const QURL& url, const QString& name) const {
  return call(proc::Session::UpdateFavoritesForRename, *this, url, name);
}

QStatus QSession::GetMountRootPath(QString& path) const {
  return QStatus(call(proc::Session::GetMountRootPath, *this, path));
}

QStatus QSession::SetMountRootPath(const QString& path) const {
  return QStatus(call(proc::Session::SetMountRootPath, *this, path));
}

bool QSession::IsProjectMounted(const QProject& project) const {
  return call(proc::Session::IsProjectMounted, *this, project);
}

QStatus QSession::MountProject(const QProject& project) const {
  return QStatus(call(proc::Session::MountProject, *this, project));
}

QStatus QSession::MountProjectInfo(const QString& name, QString& path) const {
  return QStatus(call(proc::Session::MountProjectInfo, *this, name, path));
}

QStatus QSession::MountProjectAt(const QProject& project, const QString& path) const {
  return QStatus(call(proc::Session::MountProjectAt, *this, project, path));
}

QStatus QSession::MountProjectIn(const QProject& project, const QString& parentPath) const {
  return QStatus(call(proc::Session::MountProjectIn, *this, project, parentPath));
}

QStatus QSession::UnmountProject(const QProject& project, const QFlags& flags) const {
  return QStatus(call(proc::Session::UnmountProject, *this, project, flags));
}

QStatus QSession::ExploreMountedProjects(QProjectList& projects, const QFlags& flags) const {
  return QStatus(call(proc::Session::ExploreMountedProjects, *this, projects, flags));
}

bool QSession::IsWorkAreaRoot(const QString& path) const {
  return call(proc::Session::IsWorkAreaRoot, *this, path);
}

int32_t QSession::ExploreWorkAreaRoots(const QString& path, QStringList& roots) const {
  return call(proc::Session::ExploreWorkAreaRoots, *this, path, roots);
}

bool QSession::IsSettingAvailable(const QString& section, const QString& key) const {
  return call(proc::Session::IsSettingAvailable, *this, section, key);
}

bool QSession::GetSettingsValue(const QString& section, const QString& key, QString& value,
                                const QString& defaultValue) const {
  return call(proc::Session::GetSettingsValue, *this, section, key, value, defaultValue);
}

bool QSession::SetSettingsValue(const QString& section, const QString& key,
                                const QString& value) const {
  return call(proc::Session::SetSettingsValue, *this, section, key, value);
}

QDateTime QSession::GetSettingsTimestamp() const {
  return QDateTime(call(proc::Session::GetSettingsTimestamp, *this));
}

int32_t QSession::GetPreferenceState() const {
  return call(proc::Session::GetPreferenceState, *this);
}

int32_t QSession::RequestUserPreferenceSetting(bool on) const {
  return call(proc::Session::RequestUserPreferenceSetting, *this, on);
}

int32_t QSession::RequestEnablementException(const QString& productGUID, const QString& productName,
                                             const QFileSpec& spec, bool on) const {
  return call(proc::Session::RequestEnablementException, *this, productGUID, productName, spec, on);
}

QStatus QSession::SetProxy(const QURL& proxy) const {
  return QStatus(call(proc::Session::SetProxy, *this, proxy));
}

QStatus QSession::GetProxy(QURL& proxy) const {
  return QStatus(call(proc::Session::GetProxy, *this, out(proxy)));
}

int32_t QSession::SuppressUI(bool hide) const {
  return call(proc::Session::SuppressUI, *this, hide);
}

bool QSession::SuppressUIIsEnabled() const {
  return call(proc::Session::SuppressUIIsEnabled, *this);
}

QString QSession::GetLocalizedString(int32_t key) const {
  return QString(call(proc::Session::GetLocalizedString, *this, key));
}

QString QSession::GetMenuItemText(int32_t key) const {
  return QString(call(proc::Session::GetMenuItemText, *this, key));
}

QString QSession::GetStatusItemText(int32_t key) const {
  return QString(call(proc::Session::GetStatusItemText, *this, key));
}

QString QSession::GetApplicationName(bool officialProductName) const {
  return QString(call(proc::Session::GetApplicationName, *this, officialProductName));
}

QCustomMenu QSession::CreateCustomMenu(const QProject& project, const QString& dataID,
                                       const QString& displayName, const QString& menuID,
                                       bool isEnabled, bool hasSubItems, bool isDivider,
                                       bool isCommandModalUI, bool isCommandNotifyingProgress,
                                       uint16_t handlerID) const {
  return QCustomMenu(call(proc::Session::CreateCustomMenu, *this, project, dataID, displayName,
                          menuID, isEnabled, hasSubItems, isDivider, isCommandModalUI,
                          isCommandNotifyingProgress, int32_t{handlerID}));
}

int32_t QSession::ExploreOpenFiles(QStringList& paths) const {
  return call(proc::Session::ExploreOpenFiles, *this, paths);
}

int32_t QSession::ExploreEditingOrLinked(const QString& folderPath, QStringList& paths) const {
  return call(proc::Session::ExploreEditingOrLinked, *this, folderPath, paths);
}

bool QSession::IsEditing(const QString& path, QStringList& codes, QStringList& names, bool wantOpen,
                         bool wantDirty, bool excludeSelf) const {
  return call(proc::Session::IsEditing, *this, path, codes, names, wantOpen, wantDirty,
              excludeSelf);
}

bool QSession::IsLinked(const QString& path, QStringList& codes, QStringList& names,
                        bool excludeSelf) const {
  return call(proc::Session::IsLinked, *this, path, codes, names, excludeSelf);
}

QString QSession::GetEditingText(const QString& path) const {
  return QString(call(proc::Session::GetEditingText, *this, path));
}

QString QSession::GetWorkflowProgramPath() const {
  return QString(call(proc::Session::GetWorkflowProgramPath, *this));
}

QString QSession::GetWorkflowDataPath() const {
  return QString(call(proc::Session::GetWorkflowDataPath, *this));
}

QString QSession::GetProductID() const { return QString(call(proc::Session::GetProductID, *this)); }

QString QSession::GetLocale() const { return QString(call(proc::Session::GetLocale, *this)); }

QFileSpec QSession::GetDictionaryPath() const {
  return QFileSpec(call(proc::Session::GetDictionaryPath, *this));
}

int32_t QSession::PushNotifyCallback(QNotifyCallback callback, void* data, int32_t type) const {
  return call(proc::Session::PushNotifyCallback, *this, callback, data, type);
}

int32_t QSession::PopNotifyCallback() const {
  return call(proc::Session::PopNotifyCallback, *this);
}

}  // namespace orvex::q
