#include "scripting/objects/MVSessionFactory.h"

#include <morvane/constants.h>

#include "platform/ktcore/ScriptObject.h"
#include "scripting/model/binding/Members.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

using KtCore::ScriptObject;

constexpr unsigned kRecordAll = kRecordCount | kRecordType | kRecordEmpty;

void pushCallbackWithData(MVSessionFactory& session, ScriptObject* callback,
                          ScriptObject* userData) {
  session.pushNotifyCallback(callback, userData, orvex::NotifyType::kNone);
}

void pushCallback(MVSessionFactory& session, ScriptObject* callback) {
  pushCallbackWithData(session, callback, nullptr);
}

bool updateFavoritesForObject(const QSession& session, const QURL& url, KtCore::LiveObject* name) {
  return session.UpdateFavoritesForRename(url, coreText(name->getText()));
}

template <auto explore>
QStringList pathsIn(const QSession& session, const QString& folder) {
  QStringList paths;
  (session.*explore)(folder, paths);
  return paths;
}

QStringList openFiles(const QSession& session) {
  QStringList paths;
  session.ExploreOpenFiles(paths);
  return paths;
}

// The lists of applications count only when the answer is yes.
bool keepListsIf(bool answer, QStringList& codes, QStringList& names) {
  if (answer) return true;
  codes.RemoveAll();
  names.RemoveAll();
  return false;
}

bool isEditing(const QSession& session, const QString& path, bool wantOpen, bool wantDirty,
               bool excludeSelf, QStringList& codes, QStringList& names) {
  return keepListsIf(session.IsEditing(path, codes, names, wantOpen, wantDirty, excludeSelf), codes,
                     names);
}

bool isLinked(const QSession& session, const QString& path, bool excludeSelf, QStringList& codes,
              QStringList& names) {
  return keepListsIf(session.IsLinked(path, codes, names, excludeSelf), codes, names);
}

}  // namespace

void MVSessionFactory::pushNotifyCallback(ScriptObject* callback, ScriptObject* userData,
                                          int32_t type) {
  callbacks_.push_back(std::make_unique<NotifyCallback>(handle(), callback, userData, type));
}

void MVSessionFactory::popNotifyCallback() {
  if (callbacks_.empty()) {
    handle().PopNotifyCallback();
    return;
  }
  // Off the list before it goes: releasing its function can run script code.
  const auto top = std::move(callbacks_.back());
  callbacks_.pop_back();
}

void MVSessionFactory::invalidate() {
  MVLiveObject::invalidate();
  while (!callbacks_.empty()) popNotifyCallback();
}

const PropertyTable gSessionFactoryProperties = {
    {.recorded = kRecordCount | kRecordEmpty},
    {
        isValidProperty(),
        property(1, "suppressUIIsEnabled", &QSession::SuppressUIIsEnabled),
        property(2, "workflowProgramPath", &QSession::GetWorkflowProgramPath),
        property(3, "workflowDataPath", &QSession::GetWorkflowDataPath),
        property(4, "settingsTimeStamp", &QSession::GetSettingsTimestamp),
        property(5, "preferenceState", &QSession::GetPreferenceState)
            .declaredAs("MVPrefernceState"),
        property(6, "productID", &QSession::GetProductID),
        property(7, "dictionaryPath", &QSession::GetDictionaryPath),
        property(8, "locale", &QSession::GetLocale),
        method(9, "suppressUI", &QSession::SuppressUI, {"hide"}).withoutResult(),

        // Servers.
        method(10, "exploreServers", &QSession::ExploreServers, {"flags"}, {"serverList"}),
        method(11, "findServer", &QSession::FindServer, {"serverURL", "providerName"})
            .orNull()
            .recording(kRecordAll),
        method(12, "connectServer", &QSession::ConnectServer,
               {"serverURL", "providerName", "flags"}, {"server"})
            .recording(kRecordAll),
        method(13, "declareServer", &QSession::DeclareServer, {"serverURL", "providerName"})
            .orNull()
            .recording(kRecordAll),
        method(14, "visitServer", &QSession::VisitServer, {"server"}).recording(kRecordAll),
        method(15, "unvisitServer", &QSession::UnvisitServer, {"server"}).recording(kRecordAll),

        // Finding projects, URLs and assets.
        method(16, "findProjectForProjectID", &QSession::FindProjectForProjectID, {"projectID"})
            .orNull()
            .recording(kRecordAll),
        method(17, "findProjectForURL", &QSession::FindProjectForURL, {"url"})
            .orNull()
            .recording(kRecordAll),
        method(18, "findProjectForReplicaPath", &QSession::FindProjectForReplicaPath,
               {"replicaPath"})
            .orNull()
            .recording(kRecordAll),
        method(19, "findProjectForReplicaSpec", &QSession::FindProjectForReplicaSpec,
               {"replicaSpec"})
            .orNull()
            .recording(kRecordAll),
        method(20, "getURL", &QSession::GetURL, {"location"}).recording(kRecordAll),
        method(21, "getURLForFilePath", &QSession::GetURLForFilePath, {"filePath"})
            .recording(kRecordAll),
        method(22, "getURLForFileSpec", &QSession::GetURLForFileSpec, {"fileSpec"})
            .recording(kRecordAll),
        method(23, "getKnownURL", &QSession::GetKnownURL, {"location"})
            .orNull()
            .recording(kRecordAll),
        method(24, "getKnownURLForReplica", &QSession::GetKnownURLForReplica, {"location"})
            .orNull()
            .recording(kRecordAll),
        method(25, "getKnownProject", &QSession::GetKnownProject, {"location"}, {"MVProject"})
            .recording(kRecordNothing),
        method(25, "getKnownProject", &QSession::GetKnownProjectForURL, {"location"}, {"MVProject"})
            .recording(kRecordNothing),
        method(26, "getKnownProjectAsset", &QSession::GetKnownProjectAssetForURL, {"url", "flags"},
               {"project", "asset"})
            .recording(kRecordAll),
        method(27, "getKnownProjectFile", &QSession::GetKnownProjectFileForURL, {"url", "flags"},
               {"project", "file"})
            .recording(kRecordAll),
        method(28, "getKnownProjectFolder", &QSession::GetKnownProjectFolderForURL,
               {"url", "flags"}, {"project", "folder"})
            .recording(kRecordAll),

        // Mounts.
        method(29, "getMountRootPath", &QSession::GetMountRootPath, {}, {"path"}),
        method(30, "setMountRootPath", &QSession::SetMountRootPath, {"path"}),
        method(31, "isWorkAreaRoot", &QSession::IsWorkAreaRoot, {"path"}),
        method(32, "exploreWorkAreaRoots", pathsIn<&QSession::ExploreWorkAreaRoots>, {"path"}),
        method(33, "isProjectMounted", &QSession::IsProjectMounted, {"project"}),
        method(34, "mountProject", &QSession::MountProject, {"project"}),
        method(35, "mountProjectInfo", &QSession::MountProjectInfo, {"name"}, {"path"}).naming(0),
        method(36, "mountProjectAt", &QSession::MountProjectAt, {"project", "path"}),
        method(37, "mountProjectIn", &QSession::MountProjectIn, {"project", "parentPath"}),
        method(38, "unmountProject", &QSession::UnmountProject, {"project", "flags"}),
        method(39, "exploreMountedProjects", &QSession::ExploreMountedProjects, {"flags"},
               {"projectList"}),

        // Notifications.
        method(40, "pushNotifyCallback", pushCallback, {"callback"}).recording(kRecordEmpty),
        method(40, "pushNotifyCallback", pushCallbackWithData, {"callback", "userData"}),
        method(40, "pushNotifyCallback", &MVSessionFactory::pushNotifyCallback,
               {"callback", "userData", "notificationType"}),
        method(41, "popNotifyCallback", &MVSessionFactory::popNotifyCallback),

        // Settings and preferences.
        method(42, "isSettingAvailable", &QSession::IsSettingAvailable, {"section", "key"}),
        method(43, "getSettingsValue", &QSession::GetSettingsValue,
               {"section", "key", "defaultval"}, {"value"}),
        method(44, "setSettingsValue", &QSession::SetSettingsValue, {"section", "key", "value"}),
        method(45, "requestUserPreferencSetting", &QSession::RequestUserPreferenceSetting, {"on"})
            .ifEmpty(WhenEmpty::kIgnore),
        method(46, "requestEnablementException", &QSession::RequestEnablementException,
               {"productGUID", "productName", "sifSpec", "on"}),
        method(47, "setProxy", &QSession::SetProxy, {"proxy"}),
        method(48, "getProxy", &QSession::GetProxy, {}, {"urlProxy"}),

        // Nodes.
        method(49, "getSpecialNodeURL", &QSession::GetSpecialNodeURL, {"kind"}).orNull(),
        method(50, "getSpecialNode", &QSession::GetSpecialNode, {"kind"})
            .orNull()
            .wrongCountIs(KtCore::kWrongArgumentType),
        method(51, "getKnownNode", &QSession::GetKnownNode, {"url"}).orNull(),
        method(52, "updateFavoritesForRename", &QSession::UpdateFavoritesForRename,
               {"url", "name"}),
        method(52, "updateFavoritesForRename", updateFavoritesForObject, {"url", "name"}),

        // Files in use by applications.
        method(53, "exploreOpenFiles", openFiles),
        method(54, "exploreEditingOrLinked", pathsIn<&QSession::ExploreEditingOrLinked>,
               {"folderPath"}),
        method(55, "isEditing", isEditing, {"filePath", "wantOpen", "wantDirty", "excludeSelf"},
               {"appCodeList", "appNameList"}),
        method(56, "isLinked", isLinked, {"filePath", "excludeSelf"},
               {"appCodeList", "appNameList"}),
        method(57, "getEditingText", &QSession::GetEditingText, {"filePath"}),

        // Texts for a user interface.
        method(58, "getLocalizedString", &QSession::GetLocalizedString, {"lockString"}),
        method(59, "getMenuItemText", &QSession::GetMenuItemText, {"menuItem"}),
        method(60, "getStatusItemText", &QSession::GetStatusItemText, {"statusItem"}),
        method(61, "getApplicationName", &QSession::GetApplicationName, {"officialProductName"}),
    }};

}  // namespace MVScripting
