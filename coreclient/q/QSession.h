#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// The way into the product: servers, projects, mounts, settings and notifications.
class QSession : public QHandle<QCSession> {
 public:
  using QHandle::QHandle;

  // Servers.
  QStatus ExploreServers(QServerList& servers, const QFlags& flags) const;
  QServer FindServer(const QString& url, const QString& provider) const;
  QServer DeclareServer(const QString& url, const QString& provider) const;
  QStatus ConnectServer(const QString& url, const QString& provider, QServer& server,
                        const QFlags& flags) const;
  QStatus VisitServer(const QServer& server) const;
  QStatus UnvisitServer(const QServer& server) const;

  // Projects and assets.
  QProject FindProjectForProjectID(const QString& id) const;
  QProject FindProjectForURL(const QURL& url) const;
  QProject FindProjectForReplicaPath(const QString& path) const;
  QProject FindProjectForReplicaSpec(const QFileSpec& spec) const;
  QStatus GetKnownProject(const QString& location, QProject& project) const;
  QStatus GetKnownProjectForURL(const QURL& url, QProject& project) const;
  QStatus GetKnownProjectAssetForURL(const QURL& url, QProject& project, QAsset& asset,
                                     const QFlags& flags) const;
  QStatus GetKnownProjectFileForURL(const QURL& url, QProject& project, QFile& file,
                                    const QFlags& flags) const;
  QStatus GetKnownProjectFolderForURL(const QURL& url, QProject& project, QFolder& folder,
                                      const QFlags& flags) const;

  // URLs and nodes.
  QURL GetURL(const QString& location) const;
  QURL GetKnownURL(const QString& location) const;
  QURL GetKnownURLForReplica(const QString& location) const;
  QURL GetURLForFilePath(const QString& path) const;
  QURL GetURLForFileSpec(const QFileSpec& spec) const;
  QURL GetSpecialNodeURL(int32_t kind) const;
  QNode GetSpecialNode(int32_t kind) const;
  QNode GetKnownNode(const QURL& url) const;
  bool UpdateFavoritesForRename(const QURL& url, const QString& name) const;

  // Mounts.
  QStatus GetMountRootPath(QString& path) const;
  QStatus SetMountRootPath(const QString& path) const;
  bool IsProjectMounted(const QProject& project) const;
  QStatus MountProject(const QProject& project) const;
  QStatus MountProjectInfo(const QString& name, QString& path) const;
  QStatus MountProjectAt(const QProject& project, const QString& path) const;
  QStatus MountProjectIn(const QProject& project, const QString& parentPath) const;
  QStatus UnmountProject(const QProject& project, const QFlags& flags) const;
  QStatus ExploreMountedProjects(QProjectList& projects, const QFlags& flags) const;
  bool IsWorkAreaRoot(const QString& path) const;
  int32_t ExploreWorkAreaRoots(const QString& path, QStringList& roots) const;

  // Settings and preferences.
  bool IsSettingAvailable(const QString& section, const QString& key) const;
  bool GetSettingsValue(const QString& section, const QString& key, QString& value,
                        const QString& defaultValue) const;
  bool SetSettingsValue(const QString& section, const QString& key, const QString& value) const;
  QDateTime GetSettingsTimestamp() const;
  int32_t GetPreferenceState() const;
  int32_t RequestUserPreferenceSetting(bool on) const;
  int32_t RequestEnablementException(const QString& productGUID, const QString& productName,
                                     const QFileSpec& spec, bool on) const;
  QStatus SetProxy(const QURL& proxy) const;
  QStatus GetProxy(QURL& proxy) const;

  // User interface.
  int32_t SuppressUI(bool hide) const;
  bool SuppressUIIsEnabled() const;
  QString GetLocalizedString(int32_t key) const;
  QString GetMenuItemText(int32_t key) const;
  QString GetStatusItemText(int32_t key) const;
  QString GetApplicationName(bool officialProductName) const;
  QCustomMenu CreateCustomMenu(const QProject& project, const QString& dataID,
                               const QString& displayName, const QString& menuID, bool isEnabled,
                               bool hasSubItems, bool isDivider, bool isCommandModalUI,
                               bool isCommandNotifyingProgress, uint16_t handlerID) const;

  // Files in use by applications.
  int32_t ExploreOpenFiles(QStringList& paths) const;
  int32_t ExploreEditingOrLinked(const QString& folderPath, QStringList& paths) const;
  bool IsEditing(const QString& path, QStringList& codes, QStringList& names, bool wantOpen,
                 bool wantDirty, bool excludeSelf) const;
  bool IsLinked(const QString& path, QStringList& codes, QStringList& names,
                bool excludeSelf) const;
  QString GetEditingText(const QString& path) const;

  // The installation.
  QString GetWorkflowProgramPath() const;
  QString GetWorkflowDataPath() const;
  QString GetProductID() const;
  QString GetLocale() const;
  QFileSpec GetDictionaryPath() const;

  // Callbacks form a stack. `data` comes back from QNotify::GetData, and `type` is an
  // orvex::NotifyType, kNone for all. The core chooses the thread that it calls on.
  int32_t PushNotifyCallback(QNotifyCallback callback, void* data, int32_t type) const;
  int32_t PopNotifyCallback() const;
};

}  // namespace orvex::q
