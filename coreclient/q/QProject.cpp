#include "coreclient/q/QProject.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QAsset.h"
#include "coreclient/q/QAttributeList.h"
#include "coreclient/q/QContainer.h"
#include "coreclient/q/QFile.h"
#include "coreclient/q/QFlags.h"
#include "coreclient/q/QFolder.h"
#include "coreclient/q/QImage.h"
#include "coreclient/q/QNode.h"
#include "coreclient/q/QSearchNode.h"
#include "coreclient/q/QSearchProperty.h"
#include "coreclient/q/QServer.h"
#include "coreclient/q/QStatus.h"
#include "coreclient/q/QString.h"
#include "coreclient/q/QURL.h"
#include "coreclient/q/QUser.h"
#include "coreclient/q/QVersion.h"

namespace orvex::q {

QServer QProject::GetServer() const { return QServer(call(proc::Project::GetServer, *this)); }

QString QProject::GetName() const { return QString(call(proc::Project::GetName, *this)); }

QString QProject::GetProjectID() const { return QString(call(proc::Project::GetProjectID, *this)); }

QString QProject::GetDefaultSiteID() const {
  return QString(call(proc::Project::GetDefaultSiteID, *this));
}

QString QProject::GetMountpointID() const {
  return QString(call(proc::Project::GetMountpointID, *this));
}

QURL QProject::GetProjectURL() const { return QURL(call(proc::Project::GetProjectURL, *this)); }

QString QProject::GetUserinfo() const { return QString(call(proc::Project::GetUserinfo, *this)); }

QStatus QProject::SetUserinfo(const QString& info) const {
  return QStatus(call(proc::Project::SetUserinfo, *this, info));
}

QString QProject::GetLocalNickname() const {
  return QString(call(proc::Project::GetLocalNickname, *this));
}

int32_t QProject::SetLocalNickname(const QString& nickname) const {
  return call(proc::Project::SetLocalNickname, *this, nickname);
}

bool QProject::IsShared() const { return call(proc::Project::IsShared, *this); }

bool QProject::IsMounted() const { return call(proc::Project::IsMounted, *this); }

bool QProject::IsDesktopProject() const { return call(proc::Project::IsDesktopProject, *this); }

bool QProject::GetOnline() const { return call(proc::Project::GetOnline, *this); }

int32_t QProject::GetProjectStructure() const {
  return call(proc::Project::GetProjectStructure, *this);
}

bool QProject::HasCapability(int32_t capability) const {
  return call(proc::Project::HasCapability, *this, capability);
}

QStatus QProject::GetProjectDetails() const {
  return QStatus(call(proc::Project::GetProjectDetails, *this));
}

QStatus QProject::VerifyConnection(const QFlags& flags) const {
  return QStatus(call(proc::Project::VerifyConnection, *this, flags));
}

QNode QProject::GetSpecialNode(int32_t kind) const {
  return QNode(call(proc::Project::GetSpecialNode, *this, kind));
}

QStatus QProject::DoGenericCall2(const QString& ns, const QString& method,
                                 const QAttributeList& arguments, QAttributeList& result,
                                 const QFlags& flags) const {
  return QStatus(call(proc::Project::DoGenericCall2, *this, ns, method, arguments, result, flags));
}

QStatus QProject::ExploreUsers(QUserList& users, const QFlags& flags) const {
  return QStatus(call(proc::Project::ExploreUsers, *this, users, flags));
}

QStatus QProject::ExploreUser(const QString& loginName, QUser& user, const QFlags& flags) const {
  return QStatus(call(proc::Project::ExploreUser, *this, loginName, out(user), flags));
}

QStatus QProject::GetCurrentUser(QUser& user, const QFlags& flags) const {
  return QStatus(call(proc::Project::GetCurrentUser, *this, out(user), flags));
}

QStatus QProject::GetLoginName(QString& name, const QFlags& flags) const {
  return QStatus(call(proc::Project::GetLoginName, *this, name, flags));
}

QStatus QProject::GetLoginPassword(QString& password, const QFlags& flags) const {
  return QStatus(call(proc::Project::GetLoginPassword, *this, password, flags));
}

QStatus QProject::GetAuthKey(QString& key, const QFlags& flags) const {
  return QStatus(call(proc::Project::GetAuthKey, *this, key, flags));
}

QStatus QProject::RemoveCredentials(const QFlags& flags) const {
  return QStatus(call(proc::Project::RemoveCredentials, *this, flags));
}

QURL QProject::GetURL(const QString& location) const {
  return QURL(call(proc::Project::GetURL, *this, location));
}

QStatus QProject::GetRootAsset(QAsset& root, const QFlags& flags) const {
  return QStatus(call(proc::Project::GetRootAsset, *this, out(root), flags));
}

QStatus QProject::GetSpecialFolder(int32_t kind, QFolder& folder, const QFlags& flags) const {
  return QStatus(call(proc::Project::GetSpecialFolder, *this, kind, out(folder), flags));
}

QStatus QProject::IsSpecialFolder(bool& answer, int32_t kind, const QFolder& folder,
                                  const QFlags& flags) const {
  return QStatus(call(proc::Project::IsSpecialFolder, *this, out(answer), kind, folder, flags));
}

QStatus QProject::GetAssetForID(const QString& id, QAsset& asset, const QFlags& flags) const {
  return QStatus(call(proc::Project::GetAssetForID, *this, id, out(asset), flags));
}

QStatus QProject::GetAssetForURL(const QURL& url, QAsset& asset, const QFlags& flags) const {
  return QStatus(call(proc::Project::GetAssetForURL, *this, url, out(asset), flags));
}

QStatus QProject::RefreshAsset(const QAsset& asset, const QFlags& flags) const {
  return QStatus(call(proc::Project::RefreshAsset, *this, asset, flags));
}

QStatus QProject::RefreshAssets(const QAssetList& assets, const QFlags& flags) const {
  return QStatus(call(proc::Project::RefreshAssets, *this, assets, flags));
}

QStatus QProject::ExploreChildren(const QFolder& parent, QAssetList& children,
                                  const QFlags& flags) const {
  return QStatus(call(proc::Project::ExploreChildren, *this, parent, children, flags));
}

QStatus QProject::ExploreLockedAssets(const QUser& user, QAssetList& assets,
                                      const QFlags& flags) const {
  return QStatus(call(proc::Project::ExploreLockedAssets, *this, user, assets, flags));
}

QStatus QProject::ExploreDeletedAssets(QAssetList& assets, const QFlags& flags) const {
  return QStatus(call(proc::Project::ExploreDeletedAssets, *this, assets, flags));
}

QStatus QProject::ExpandFileList(QFileList& files, const QAssetList& assets,
                                 const QFlags& flags) const {
  return QStatus(call(proc::Project::ExpandFileList, *this, files, assets, flags));
}

QStatus QProject::Preflight(int32_t kind, QFileList& affected, const QAssetList& assets,
                            const QFlags& flags) const {
  return QStatus(call(proc::Project::Preflight, *this, kind, affected, assets, flags));
}

QStatus QProject::AssetExists(const QURL& url, bool* onServer, bool* locally) const {
  return QStatus(call(proc::Project::AssetExists, *this, url, OutFlag{onServer}, OutFlag{locally}));
}

QStatus QProject::AssetExistsByID(const QString& id, bool* onServer, bool* locally) const {
  return QStatus(
      call(proc::Project::AssetExistsByID, *this, id, OutFlag{onServer}, OutFlag{locally}));
}

QStatus QProject::Download(const QAssetList& assets, const QFlags& flags) const {
  return QStatus(call(proc::Project::Download, *this, assets, flags));
}

QStatus QProject::Upload(const QAssetList& assets, const QString& comment,
                         const QFlags& flags) const {
  return QStatus(call(proc::Project::Upload, *this, assets, comment, flags));
}

QStatus QProject::CheckIn(const QAssetList& assets, const QString& comment,
                          const QFlags& flags) const {
  return QStatus(call(proc::Project::CheckIn, *this, assets, comment, flags));
}

QStatus QProject::Upload2(const QAssetList& assets, const QString& comment,
                          const QAttributeList& metadata, const QFlags& flags) const {
  return QStatus(call(proc::Project::Upload2, *this, assets, comment, metadata, flags));
}

QStatus QProject::CheckIn2(const QAssetList& assets, const QString& comment,
                           const QAttributeList& metadata, const QFlags& flags) const {
  return QStatus(call(proc::Project::CheckIn2, *this, assets, comment, metadata, flags));
}

QStatus QProject::EnsureVersion(const QFile& file, int32_t& didUpload, const QFlags& flags) const {
  return QStatus(call(proc::Project::EnsureVersion, *this, file, &didUpload, flags));
}

QStatus QProject::EnsureVersion2(const QFile& file, int32_t& didUpload, const QFlags& flags,
                                 int32_t reason) const {
  return QStatus(call(proc::Project::EnsureVersion2, *this, file, &didUpload, flags, reason));
}

QStatus QProject::Revert(const QFileList& files, const QFlags& flags) const {
  return QStatus(call(proc::Project::Revert, *this, files, flags));
}

QStatus QProject::RemoveReplicas(const QAssetList& assets, const QFlags& flags) const {
  return QStatus(call(proc::Project::RemoveReplicas, *this, assets, flags));
}

QStatus QProject::RemoveWorkingStore() const {
  return QStatus(call(proc::Project::RemoveWorkingStore, *this));
}

QStatus QProject::CheckOut(const QAssetList& assets, int32_t wantDuration, int32_t& hasDuration,
                           const QFlags& flags) const {
  return QStatus(call(proc::Project::CheckOut, *this, assets, wantDuration, &hasDuration, flags));
}

QStatus QProject::Lock(const QAssetList& assets, int32_t wantDuration, int32_t& hasDuration,
                       const QFlags& flags) const {
  return QStatus(call(proc::Project::Lock, *this, assets, wantDuration, &hasDuration, flags));
}

QStatus QProject::MarkInUse(const QFileList& files, const QFlags& flags) const {
  return QStatus(call(proc::Project::MarkInUse, *this, files, flags));
}

QStatus QProject::CancelCheckOut(const QAssetList& assets, const QFlags& flags) const {
  return QStatus(call(proc::Project::CancelCheckOut, *this, assets, flags));
}

QStatus QProject::Unlock(const QAssetList& assets, const QFlags& flags) const {
  return QStatus(call(proc::Project::Unlock, *this, assets, flags));
}

QStatus QProject::ReleaseAnyLock(const QAssetList& assets, const QFlags& flags) const {
  return QStatus(call(proc::Project::ReleaseAnyLock, *this, assets, flags));
}

QStatus QProject::CreateFolder(const QFolder& parent, const QString& name, QFolder& folder,
                               const QFlags& flags) const {
  return QStatus(call(proc::Project::CreateFolder, *this, parent, name, out(folder), flags));
}

QStatus QProject::CreateFile3(const QFolder& parent, const QString& name, const QString& comment,
                              const QString& contentPath, const QString& mimeType, int32_t xmpType,
                              const void* xmp, int32_t xmpSize, const QAttributeList& metadata,
                              QFile& file, const QFlags& flags) const {
  return QStatus(call(proc::Project::CreateFile3, *this, parent, name, comment, contentPath,
                      mimeType, xmpType, xmp, xmpSize, metadata, out(file), flags));
}

QStatus QProject::CopyAssets(const QAssetList& assets, const QFolder& destination,
                             QAssetList& copies, const QFlags& flags) const {
  return QStatus(call(proc::Project::CopyAssets, *this, assets, destination, copies, flags));
}

QStatus QProject::DuplicateAsset(const QAsset& asset, const QString& name, QAsset& duplicate,
                                 const QFlags& flags) const {
  return QStatus(call(proc::Project::DuplicateAsset, *this, asset, name, out(duplicate), flags));
}

QStatus QProject::MoveAssets(const QAssetList& assets, const QFolder& destination,
                             QAssetList& moved, const QFlags& flags) const {
  return QStatus(call(proc::Project::MoveAssets, *this, assets, destination, moved, flags));
}

QStatus QProject::MoveAssetsWithExceptions(const QAssetList& assets, const QAssetList& exceptions,
                                           bool include, const QFolder& destination,
                                           QAssetList& moved, const QFlags& flags) const {
  return QStatus(call(proc::Project::MoveAssetsWithExceptions, *this, assets, exceptions, include,
                      destination, moved, flags));
}

QStatus QProject::RenameAsset(const QAsset& asset, const QString& name, QAsset& renamed,
                              const QFlags& flags) const {
  return QStatus(call(proc::Project::RenameAsset, *this, asset, name, out(renamed), flags));
}

QStatus QProject::RenameAssetWithExceptions(const QAsset& asset, const QAssetList& exceptions,
                                            bool include, const QString& name, QAsset& renamed,
                                            const QFlags& flags) const {
  return QStatus(call(proc::Project::RenameAssetWithExceptions, *this, asset, exceptions, include,
                      name, out(renamed), flags));
}

QStatus QProject::DeleteAssets(const QAssetList& assets, const QFlags& flags) const {
  return QStatus(call(proc::Project::DeleteAssets, *this, assets, flags));
}

QStatus QProject::UnDeleteAssets(const QAssetList& assets, const QFlags& flags) const {
  return QStatus(call(proc::Project::UnDeleteAssets, *this, assets, flags));
}

QStatus QProject::ExploreVersions(const QFile& file, QVersionList& versions,
                                  const QFlags& flags) const {
  return QStatus(call(proc::Project::ExploreVersions, *this, file, versions, flags));
}

QStatus QProject::RollForward(const QVersion& version, const QString& comment,
                              const QFlags& flags) const {
  return QStatus(call(proc::Project::RollForward, *this, version, comment, flags));
}

QStatus QProject::DeleteVersions(const QVersionList& versions, const QFlags& flags) const {
  return QStatus(call(proc::Project::DeleteVersions, *this, versions, flags));
}

QStatus QProject::DeleteVersionHistory(const QFileList& files, const QFlags& flags) const {
  return QStatus(call(proc::Project::DeleteVersionHistory, *this, files, flags));
}

QStatus QProject::PreviewVersion(const QVersion& version, const QString& proposedPath,
                                 QString& path, const QFlags& flags) const {
  return QStatus(call(proc::Project::PreviewVersion, *this, version, proposedPath, path, flags));
}

QStatus QProject::PreviewVersion2(const QVersion& version, QString& path,
                                  const QFlags& flags) const {
  return QStatus(call(proc::Project::PreviewVersion2, *this, version, path, flags));
}

QStatus QProject::MakeAlternates(const QFileList& files) const {
  return QStatus(call(proc::Project::MakeAlternates, *this, files));
}

QStatus QProject::RemoveAlternates(const QFileList& files) const {
  return QStatus(call(proc::Project::RemoveAlternates, *this, files));
}

QStatus QProject::MakeAlternateFromVersion(const QVersion& version, const QString& name,
                                           QFile& alternate) const {
  return QStatus(
      call(proc::Project::MakeAlternateFromVersion, *this, version, name, out(alternate)));
}

QStatus QProject::ExploreAlternates(const QFile& file, QFileList& alternates,
                                    const QFlags& flags) const {
  return QStatus(call(proc::Project::ExploreAlternates, *this, file, alternates, flags));
}

QStatus QProject::SetPreferredAlternate(const QFile& file) const {
  return QStatus(call(proc::Project::SetPreferredAlternate, *this, file));
}

QStatus QProject::GetPreferredAlternate(const QFile& file, QFile& preferred) const {
  return QStatus(call(proc::Project::GetPreferredAlternate, *this, file, out(preferred)));
}

QStatus QProject::CreateCollection(const QNode& parent, const QString& name, QNode& collection,
                                   const QNodeList& members, const QFlags& flags) const {
  return QStatus(
      call(proc::Project::CreateCollection, *this, parent, name, out(collection), members, flags));
}

QStatus QProject::AddMembers(const QNode& collection, const QNodeList& members,
                             const QFlags& flags) const {
  return QStatus(call(proc::Project::AddMembers, *this, collection, members, flags));
}

QStatus QProject::RemoveMembers(const QNode& collection, const QNodeList& members,
                                const QFlags& flags) const {
  return QStatus(call(proc::Project::RemoveMembers, *this, collection, members, flags));
}

QAttributeList QProject::GetProjectMetadata() const {
  return QAttributeList(call(proc::Project::GetProjectMetadata, *this));
}

QStatus QProject::SetProjectMetadata(const QAttributeList& metadata, const QFlags& flags) const {
  return QStatus(call(proc::Project::SetProjectMetadata, *this, metadata, flags));
}

QStatus QProject::SetAssetMetadata(const QAsset& asset, const QAttributeList& metadata,
                                   const QFlags& flags) const {
  return QStatus(call(proc::Project::SetAssetMetadata, *this, asset, metadata, flags));
}

QStatus QProject::AddAssetMetadata(const QAsset& asset, const QAttributeList& metadata,
                                   const QFlags& flags) const {
  return QStatus(call(proc::Project::AddAssetMetadata, *this, asset, metadata, flags));
}

QStatus QProject::RemoveAssetMetadata(const QAsset& asset, const QAttributeList& metadata,
                                      const QFlags& flags) const {
  return QStatus(call(proc::Project::RemoveAssetMetadata, *this, asset, metadata, flags));
}

QStatus QProject::ExploreMetadataView(const QAssetList& assets, const QString& view) const {
  return QStatus(call(proc::Project::ExploreMetadataView, *this, assets, view));
}

QStatus QProject::SetXMP(const QFile& file, const void* data, int32_t size,
                         const QFlags& flags) const {
  return QStatus(call(proc::Project::SetXMP, *this, file, data, size, flags));
}

QStatus QProject::PreflightSetXMP(const QFileList& files, QFileList& onServer, QFileList& locally,
                                  QFileList& failures, const QFlags& flags) const {
  return QStatus(
      call(proc::Project::PreflightSetXMP, *this, files, onServer, locally, failures, flags));
}

QStatus QProject::SetThumbnail(const QAsset& asset, const QImage& image,
                               const QFlags& flags) const {
  return QStatus(call(proc::Project::SetThumbnail, *this, asset, image, flags));
}

QStatus QProject::ExplorePreviewData(const QAsset& asset, int32_t width, int32_t height) const {
  return QStatus(call(proc::Project::ExplorePreviewData, *this, asset, width, height));
}

QStatus QProject::Search(const QAssetList& scope, const QSearchPropertyList& conditions,
                         bool conjunction, bool includeVersions, QAssetList& results,
                         const QFlags& flags) const {
  return QStatus(call(proc::Project::Search, *this, scope, conditions, conjunction, includeVersions,
                      results, flags));
}

QSearchNode QProject::GetSearchNode(const QAssetList& scope, const QSearchPropertyList& conditions,
                                    bool conjunction, bool includeVersions, int32_t maxResults,
                                    const QString& rankField, bool ascending,
                                    const QFlags& flags) const {
  return QSearchNode(call(proc::Project::GetSearchNode, *this, scope, conditions, conjunction,
                          includeVersions, maxResults, rankField, ascending, flags));
}

}  // namespace orvex::q
