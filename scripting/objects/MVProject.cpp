// A project: its assets, their versions, and every operation on them.

#include "scripting/model/binding/Members.h"
#include "scripting/objects/HostCall.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

QProject ownProject(ProductObject& project, const Array&) {
  return share<QProject>(project.handle().GetRef());
}

const Binding::Guard kDestructive = hostCallGuard(HostCall::Operation::kDestructive, ownProject);
const Binding::Guard kConstructive = hostCallGuard(HostCall::Operation::kConstructive, ownProject);

QStatus assetExists(const QProject& project, const QURL& url, bool& onServer, bool& locally) {
  return project.AssetExists(url, &onServer, &locally);
}

QStatus assetExistsByID(const QProject& project, const QString& id, bool& onServer, bool& locally) {
  return project.AssetExistsByID(id, &onServer, &locally);
}

QStatus createFile(const QProject& project, const QFolder& parent, const QString& name,
                   const QString& comment, const QString& contentPath, const QString& mimeType,
                   int32_t xmpType, const Bytes& xmp, ByteCount xmpSize,
                   const QAttributeList& metadata, const QFlags& flags, QFile& file) {
  return project.CreateFile3(parent, name, comment, contentPath, mimeType, xmpType, xmp.data.data(),
                             xmpSize.value, metadata, file, flags);
}

// The script's boolean only holds the place of the output.
QStatus ensureVersion(const QProject& project, const QFile& file, bool, const QFlags& flags,
                      int32_t reason, int32_t& didUpload) {
  return project.EnsureVersion2(file, didUpload, flags, reason);
}

QStatus setXMP(const QProject& project, const QFile& file, const Bytes& xmp, ByteCount size,
               const QFlags& flags) {
  return project.SetXMP(file, xmp.data.data(), size.value, flags);
}

}  // namespace

const PropertyTable gProjectProperties = {
    {.constructor = "MVProject", .dropsOtherWrites = true},
    {
        isValidProperty(),
        property(1, "server", &QProject::GetServer),
        property(2, "name", &QProject::GetName),
        property(3, "projectID", &QProject::GetProjectID),
        property(4, "defaultSiteID", &QProject::GetDefaultSiteID),
        property(5, "mountpointID", &QProject::GetMountpointID),
        property(6, "projectURL", &QProject::GetProjectURL),
        property(7, "userInfo", &QProject::GetUserinfo)
            .writtenBy(setter(&QProject::SetUserinfo), WhenEmpty::kIgnore),
        property(8, "isShared", &QProject::IsShared),
        property(9, "isMounted", &QProject::IsMounted),
        property(10, "localNickname", &QProject::GetLocalNickname)
            .writtenBy(setter(&QProject::SetLocalNickname), WhenEmpty::kIgnore),
        property(11, "isDesktopProject", &QProject::IsDesktopProject),
        property(13, "online", &QProject::GetOnline),
        property(14, "projectStructure", &QProject::GetProjectStructure),
        method(12, "hasCapability", &QProject::HasCapability, {"operation"}),

        // Finding assets.
        method(15, "getURL", &QProject::GetURL, {"urlStr"}),
        method(16, "getRootAsset", &QProject::GetRootAsset, {"flags"}, {"rootAsset"}),
        method(17, "getSpecialFolder", &QProject::GetSpecialFolder, {"folderType", "flags"},
               {"folder"}),
        method(18, "isSpecialFolder", &QProject::IsSpecialFolder, {"folderType", "folder", "flags"},
               {"result"}),
        method(19, "getAssetForID", &QProject::GetAssetForID, {"assetID", "flags"}, {"asset"}),
        method(20, "getAssetForURL", &QProject::GetAssetForURL, {"url", "flags"}, {"asset"}),
        method(21, "refreshAsset", &QProject::RefreshAsset, {"asset", "flags"}),
        method(22, "refreshAssets", &QProject::RefreshAssets, {"assetList", "flags"}),
        method(23, "assetExists", assetExists, {"url"}, {"existsOnServer", "existsLocally"}),
        method(24, "assetExistsByID", assetExistsByID, {"assetID"},
               {"existsOnServer", "existsLocally"}),
        method(25, "exploreChildren", &QProject::ExploreChildren, {"parentFolder", "flags"},
               {"assetList"}),
        method(26, "expandFileList", &QProject::ExpandFileList, {"assetList", "flags"},
               {"fileList"}),
        method(27, "preflight", &QProject::Preflight, {"preflight", "assetList", "flags"},
               {"affected"}),

        // Transfers and locks.
        method(28, "download", &QProject::Download, {"assetList", "flags"}),
        method(29, "upload", &QProject::Upload, {"assetList", "checkInComment", "flags"}),
        method(29, "upload", &QProject::Upload2,
               {"assetList", "checkInComment", "metadata", "flags"}),
        method(30, "cancelCheckOut", &QProject::CancelCheckOut, {"assetList", "flags"}),
        method(31, "checkIn", &QProject::CheckIn, {"assetList", "checkInComment", "flags"}),
        method(31, "checkIn", &QProject::CheckIn2,
               {"assetList", "checkInComment", "metadata", "flags"}),
        method(32, "checkOut", &QProject::CheckOut, {"assetList", "wantDuration", "flags"},
               {"hasDuration"}),
        method(33, "markInUse", &QProject::MarkInUse, {"fileList", "flags"}),
        method(34, "revert", &QProject::Revert, {"fileList", "flags"}),
        method(35, "lock", &QProject::Lock, {"assetList", "wantDuration", "flags"},
               {"hasDuration"}),
        method(36, "unlock", &QProject::Unlock, {"assetList", "flags"}),
        method(37, "releaseAnyLock", &QProject::ReleaseAnyLock, {"assetList", "flags"}),
        method(38, "exploreLockedAssets", &QProject::ExploreLockedAssets, {"user", "flags"},
               {"assetList"}),

        // Making, moving and deleting assets.
        method(39, "exploreDeletedAssets", &QProject::ExploreDeletedAssets, {"flags"},
               {"assetList"}),
        method(40, "removeWorkingStore", &QProject::RemoveWorkingStore).guardedBy(kDestructive),
        method(41, "createFolder", &QProject::CreateFolder,
               {"parentFolder", "proposedName", "flags"}, {"newFolder"})
            .naming(1),
        method(42, "createFile", createFile,
               {"parentFolder", "proposedName", "checkInComment", "contentFullFilePath", "mimeType",
                "xmpType", "xmpData", "xmpDataSize", "customMetadata", "flags"},
               {"newFile"})
            .naming(1),
        method(43, "copyAssets", &QProject::CopyAssets, {"assetList", "destinationFolder", "flags"},
               {"copiedAssetList"})
            .guardedBy(kConstructive),
        method(44, "duplicateAsset", &QProject::DuplicateAsset, {"asset", "newName", "flags"},
               {"duplicateAsset"})
            .guardedBy(kConstructive)
            .naming(1),
        method(45, "moveAssets", &QProject::MoveAssets, {"assetList", "destinationFolder", "flags"},
               {"movedAssetList"})
            .guardedBy(kDestructive),
        method(45, "moveAssets", &QProject::MoveAssetsWithExceptions,
               {"assetList", "exceptionList", "include", "destinationFolder", "flags"},
               {"movedAssetList"}),
        method(46, "renameAsset", &QProject::RenameAsset, {"asset", "newName", "flags"},
               {"renamedAsset"})
            .guardedBy(kConstructive)
            .naming(1),
        method(46, "renameAsset", &QProject::RenameAssetWithExceptions,
               {"asset", "exceptionList", "include", "newName", "flags"}, {"renamedAsset"})
            .naming(3),
        method(47, "deleteAssets", &QProject::DeleteAssets, {"assetList", "flags"})
            .guardedBy(kDestructive),
        method(48, "unDeleteAssets", &QProject::UnDeleteAssets, {"assetList", "flags"}),
        method(49, "removeReplicas", &QProject::RemoveReplicas, {"assetList", "flags"})
            .guardedBy(kDestructive),

        // Versions.
        method(50, "ensureVersion", &QProject::EnsureVersion, {"file", "flags"}, {"didUpload"}),
        method(50, "ensureVersion", ensureVersion, {"file", "didUpload", "flags", "ensureVersion"},
               {"didUpload"}),
        method(51, "exploreVersions", &QProject::ExploreVersions, {"file", "flags"},
               {"versionList"}),
        method(52, "rollForward", &QProject::RollForward, {"version", "checkInComment", "flags"}),
        method(53, "deleteVersions", &QProject::DeleteVersions, {"versionList", "flags"})
            .guardedBy(kDestructive),
        method(54, "deleteVersionHistory", &QProject::DeleteVersionHistory, {"fileList", "flags"}),
        method(55, "previewVersion", &QProject::PreviewVersion,
               {"version", "proposedLocalTempPath", "flags"}, {"localTempPath"}),
        method(55, "previewVersion", &QProject::PreviewVersion2, {"version", "flags"},
               {"localTempPath"}),

        // Users.
        method(56, "exploreUsers", &QProject::ExploreUsers, {"flags"}, {"userList"}),
        method(57, "exploreUser", &QProject::ExploreUser, {"loginName", "flags"}, {"MVUser"}),
        method(58, "getCurrentUser", &QProject::GetCurrentUser, {"flags"}, {"currentUser"}),
        method(59, "getLoginName", &QProject::GetLoginName, {"flags"}, {"loginName"}),
        method(60, "getLoginPassword", &QProject::GetLoginPassword, {"flags"}, {"loginPassword"})
            .guardedBy(kDestructive),
        method(61, "getAuthKey", &QProject::GetAuthKey, {"flags"}, {"authKey"}),

        // Images, searches and the connection.
        method(62, "setThumbnail", &QProject::SetThumbnail, {"asset", "image", "flags"}),
        method(63, "explorePreviewData", &QProject::ExplorePreviewData,
               {"asset", "width", "height"}),
        method(64, "search", &QProject::Search,
               {"searchList", "propertyList", "conjunction", "includeVersions", "flags"},
               {"resultList"}),
        method(65, "getSearchNode", &QProject::GetSearchNode,
               {"searchList", "propertyList", "conjunction", "includeVersions", "maxResultLimit",
                "rankField", "ascending", "flags"}),
        method(66, "verifyConnection", &QProject::VerifyConnection, {"flags"}),
        method(67, "getProjectDetails", &QProject::GetProjectDetails),
        method(68, "removeCredentials", &QProject::RemoveCredentials, {"flags"}),

        // Alternates and collections.
        method(69, "makeAlternates", &QProject::MakeAlternates, {"alternateList"}),
        method(70, "makeAlternateFromVersion", &QProject::MakeAlternateFromVersion,
               {"version", "name"}, {"newAlternate"})
            .naming(1),
        method(71, "removeAlternates", &QProject::RemoveAlternates, {"alternateList"})
            .guardedBy(kDestructive),
        method(72, "exploreAlternates", &QProject::ExploreAlternates, {"alternate", "flags"},
               {"alternateList"}),
        method(73, "setPreferredAlternate", &QProject::SetPreferredAlternate, {"alternate"}),
        method(74, "getPreferredAlternate", &QProject::GetPreferredAlternate, {"alternate"},
               {"preferred"}),
        method(75, "getSpecialNode", &QProject::GetSpecialNode, {"kind"}),
        method(76, "createCollection", &QProject::CreateCollection,
               {"parentCollection", "proposedName", "memberList", "flags"}, {"newCollection"})
            .naming(1),
        method(77, "addMembers", &QProject::AddMembers, {"collection", "memberList", "flags"}),
        method(78, "removeMembers", &QProject::RemoveMembers, {"collection", "memberList", "flags"})
            .guardedBy(kDestructive),

        // Metadata.
        method(79, "setXMP", setXMP, {"file", "data", "size", "flags"}),
        method(80, "preflightSetXMP", &QProject::PreflightSetXMP, {"fileList", "flags"},
               {"serverList", "localList", "failureList"}),
        method(81, "setAssetMetadata", &QProject::SetAssetMetadata, {"asset", "list", "flags"}),
        method(82, "addAssetMetadata", &QProject::AddAssetMetadata, {"asset", "list", "flags"}),
        method(83, "removeAssetMetadata", &QProject::RemoveAssetMetadata,
               {"asset", "list", "flags"}),
        method(84, "setProjectMetadata", &QProject::SetProjectMetadata, {"list", "flags"}),
        method(85, "getProjectMetadata", &QProject::GetProjectMetadata),
        method(87, "genericCall", &QProject::DoGenericCall2,
               {"nspace", "methodname", "arguments", "flags"}, {"result"})
            .guardedBy(kDestructive),
        method(86, "exploreMetadataView", &QProject::ExploreMetadataView, {"searchList", "view"}),
        equalityOperator(),
    }};

}  // namespace MVScripting
