#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// A project: its assets, their versions, and every operation on them.
class QProject : public QHandle<QCProject> {
 public:
  using QHandle::QHandle;

  QServer GetServer() const;
  QString GetName() const;
  QString GetProjectID() const;
  QString GetDefaultSiteID() const;
  QString GetMountpointID() const;
  QURL GetProjectURL() const;
  QString GetUserinfo() const;
  QStatus SetUserinfo(const QString& info) const;
  QString GetLocalNickname() const;
  int32_t SetLocalNickname(const QString& nickname) const;
  bool IsShared() const;
  bool IsMounted() const;
  bool IsDesktopProject() const;
  bool GetOnline() const;
  int32_t GetProjectStructure() const;
  bool HasCapability(int32_t capability) const;
  QStatus GetProjectDetails() const;
  QStatus VerifyConnection(const QFlags& flags) const;
  QNode GetSpecialNode(int32_t kind) const;
  QStatus DoGenericCall2(const QString& ns, const QString& method, const QAttributeList& arguments,
                         QAttributeList& result, const QFlags& flags) const;

  // Users.
  QStatus ExploreUsers(QUserList& users, const QFlags& flags) const;
  QStatus ExploreUser(const QString& loginName, QUser& user, const QFlags& flags) const;
  QStatus GetCurrentUser(QUser& user, const QFlags& flags) const;
  QStatus GetLoginName(QString& name, const QFlags& flags) const;
  QStatus GetLoginPassword(QString& password, const QFlags& flags) const;
  QStatus GetAuthKey(QString& key, const QFlags& flags) const;
  QStatus RemoveCredentials(const QFlags& flags) const;

  // Finding assets.
  QURL GetURL(const QString& location) const;
  QStatus GetRootAsset(QAsset& root, const QFlags& flags) const;
  QStatus GetSpecialFolder(int32_t kind, QFolder& folder, const QFlags& flags) const;
  QStatus IsSpecialFolder(bool& answer, int32_t kind, const QFolder& folder,
                          const QFlags& flags) const;
  QStatus GetAssetForID(const QString& id, QAsset& asset, const QFlags& flags) const;
  QStatus GetAssetForURL(const QURL& url, QAsset& asset, const QFlags& flags) const;
  QStatus RefreshAsset(const QAsset& asset, const QFlags& flags) const;
  QStatus RefreshAssets(const QAssetList& assets, const QFlags& flags) const;
  QStatus ExploreChildren(const QFolder& parent, QAssetList& children, const QFlags& flags) const;
  QStatus ExploreLockedAssets(const QUser& user, QAssetList& assets, const QFlags& flags) const;
  QStatus ExploreDeletedAssets(QAssetList& assets, const QFlags& flags) const;
  QStatus ExpandFileList(QFileList& files, const QAssetList& assets, const QFlags& flags) const;
  QStatus Preflight(int32_t kind, QFileList& affected, const QAssetList& assets,
                    const QFlags& flags) const;

  // Either answer may be null when it is not wanted.
  QStatus AssetExists(const QURL& url, bool* onServer, bool* locally) const;
  QStatus AssetExistsByID(const QString& id, bool* onServer, bool* locally) const;

  // Between the server and the working copy.
  QStatus Download(const QAssetList& assets, const QFlags& flags) const;
  QStatus Upload(const QAssetList& assets, const QString& comment, const QFlags& flags) const;
  QStatus CheckIn(const QAssetList& assets, const QString& comment, const QFlags& flags) const;
  QStatus Upload2(const QAssetList& assets, const QString& comment, const QAttributeList& metadata,
                  const QFlags& flags) const;
  QStatus CheckIn2(const QAssetList& assets, const QString& comment, const QAttributeList& metadata,
                   const QFlags& flags) const;
  QStatus EnsureVersion(const QFile& file, int32_t& didUpload, const QFlags& flags) const;
  QStatus EnsureVersion2(const QFile& file, int32_t& didUpload, const QFlags& flags,
                         int32_t reason) const;
  QStatus Revert(const QFileList& files, const QFlags& flags) const;
  QStatus RemoveReplicas(const QAssetList& assets, const QFlags& flags) const;
  QStatus RemoveWorkingStore() const;

  // Locks.
  QStatus CheckOut(const QAssetList& assets, int32_t wantDuration, int32_t& hasDuration,
                   const QFlags& flags) const;
  QStatus Lock(const QAssetList& assets, int32_t wantDuration, int32_t& hasDuration,
               const QFlags& flags) const;
  QStatus MarkInUse(const QFileList& files, const QFlags& flags) const;
  QStatus CancelCheckOut(const QAssetList& assets, const QFlags& flags) const;
  QStatus Unlock(const QAssetList& assets, const QFlags& flags) const;
  QStatus ReleaseAnyLock(const QAssetList& assets, const QFlags& flags) const;

  // Making, moving and deleting assets.
  QStatus CreateFolder(const QFolder& parent, const QString& name, QFolder& folder,
                       const QFlags& flags) const;
  QStatus CreateFile3(const QFolder& parent, const QString& name, const QString& comment,
                      const QString& contentPath, const QString& mimeType, int32_t xmpType,
                      const void* xmp, int32_t xmpSize, const QAttributeList& metadata, QFile& file,
                      const QFlags& flags) const;
  QStatus CopyAssets(const QAssetList& assets, const QFolder& destination, QAssetList& copies,
                     const QFlags& flags) const;
  QStatus DuplicateAsset(const QAsset& asset, const QString& name, QAsset& duplicate,
                         const QFlags& flags) const;
  QStatus MoveAssets(const QAssetList& assets, const QFolder& destination, QAssetList& moved,
                     const QFlags& flags) const;
  QStatus MoveAssetsWithExceptions(const QAssetList& assets, const QAssetList& exceptions,
                                   bool include, const QFolder& destination, QAssetList& moved,
                                   const QFlags& flags) const;
  QStatus RenameAsset(const QAsset& asset, const QString& name, QAsset& renamed,
                      const QFlags& flags) const;
  QStatus RenameAssetWithExceptions(const QAsset& asset, const QAssetList& exceptions, bool include,
                                    const QString& name, QAsset& renamed,
                                    const QFlags& flags) const;
  QStatus DeleteAssets(const QAssetList& assets, const QFlags& flags) const;
  QStatus UnDeleteAssets(const QAssetList& assets, const QFlags& flags) const;

  // Versions.
  QStatus ExploreVersions(const QFile& file, QVersionList& versions, const QFlags& flags) const;
  QStatus RollForward(const QVersion& version, const QString& comment, const QFlags& flags) const;
  QStatus DeleteVersions(const QVersionList& versions, const QFlags& flags) const;
  QStatus DeleteVersionHistory(const QFileList& files, const QFlags& flags) const;
  QStatus PreviewVersion(const QVersion& version, const QString& proposedPath, QString& path,
                         const QFlags& flags) const;
  QStatus PreviewVersion2(const QVersion& version, QString& path, const QFlags& flags) const;

  // Alternates and collections.
  QStatus MakeAlternates(const QFileList& files) const;
  QStatus RemoveAlternates(const QFileList& files) const;
  QStatus MakeAlternateFromVersion(const QVersion& version, const QString& name,
                                   QFile& alternate) const;
  QStatus ExploreAlternates(const QFile& file, QFileList& alternates, const QFlags& flags) const;
  QStatus SetPreferredAlternate(const QFile& file) const;
  QStatus GetPreferredAlternate(const QFile& file, QFile& preferred) const;
  QStatus CreateCollection(const QNode& parent, const QString& name, QNode& collection,
                           const QNodeList& members, const QFlags& flags) const;
  QStatus AddMembers(const QNode& collection, const QNodeList& members, const QFlags& flags) const;
  QStatus RemoveMembers(const QNode& collection, const QNodeList& members,
                        const QFlags& flags) const;

  // Metadata and images.
  QAttributeList GetProjectMetadata() const;
  QStatus SetProjectMetadata(const QAttributeList& metadata, const QFlags& flags) const;
  QStatus SetAssetMetadata(const QAsset& asset, const QAttributeList& metadata,
                           const QFlags& flags) const;
  QStatus AddAssetMetadata(const QAsset& asset, const QAttributeList& metadata,
                           const QFlags& flags) const;
  QStatus RemoveAssetMetadata(const QAsset& asset, const QAttributeList& metadata,
                              const QFlags& flags) const;
  QStatus ExploreMetadataView(const QAssetList& assets, const QString& view) const;
  QStatus SetXMP(const QFile& file, const void* data, int32_t size, const QFlags& flags) const;
  QStatus PreflightSetXMP(const QFileList& files, QFileList& onServer, QFileList& locally,
                          QFileList& failures, const QFlags& flags) const;
  QStatus SetThumbnail(const QAsset& asset, const QImage& image, const QFlags& flags) const;
  QStatus ExplorePreviewData(const QAsset& asset, int32_t width, int32_t height) const;

  // Searching.
  QStatus Search(const QAssetList& scope, const QSearchPropertyList& conditions, bool conjunction,
                 bool includeVersions, QAssetList& results, const QFlags& flags) const;
  QSearchNode GetSearchNode(const QAssetList& scope, const QSearchPropertyList& conditions,
                            bool conjunction, bool includeVersions, int32_t maxResults,
                            const QString& rankField, bool ascending, const QFlags& flags) const;
};

}  // namespace orvex::q
