// What a project's files, folders and versions have in common.

#include <morvane/constants.h>

#include "scripting/model/binding/Members.h"
#include "scripting/objects/GetXMP.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

using orvex::Aspect;

QString localID(const QAsset& asset) {
  return asset.IsFolder() ? QString() : asset.GetAssetID(Aspect::kLocal);
}

uint32_t metaBitMask(const QAsset& asset) { return asset.GetMetaBitMask(); }

}  // namespace

const PropertyTable gAssetProperties = {
    {.constructor = "MVAsset"},
    {
        isValidProperty(),
        property(1, "project", &QAsset::GetProject),
        property(2, "url", &QAsset::GetURL),
        property(3, "existsLocal", &QAsset::GetExists, Aspect::kLocal),
        property(4, "existsServer", &QAsset::GetExists, Aspect::kServer),
        property(5, "creationDateLocal", &QAsset::GetCreationDate, Aspect::kLocal),
        property(6, "creationDateServer", &QAsset::GetCreationDate, Aspect::kServer),
        property(7, "modificationDateLocal", &QAsset::GetModificationDate, Aspect::kLocal),
        property(8, "modificationDateServer", &QAsset::GetModificationDate, Aspect::kServer),
        property(9, "isFile", &QAsset::IsFile),
        property(10, "isFolder", &QAsset::IsFolder),
        property(11, "isVersion", &QAsset::IsVersion),
        property(12, "thumbnail", &QAsset::GetThumbnail),
        property(13, "previewData", &QAsset::GetPreviewData),
        property(14, "isDeleted", &QAsset::GetIsDeleted),
        property(15, "isReplicaOriginal", &QAsset::GetIsReplicaOriginal),
        property(16, "assetIDLocal", localID),
        property(17, "assetIDServer", &QAsset::GetAssetID, Aspect::kServer),
        property(18, "assetMetadata", &QAsset::GetAssetMetadata),
        property(19, "metaBitMask", metaBitMask),
        property(20, "isCameraRaw", &QAsset::IsCameraRaw),
        property(21, "hasXMP", &QAsset::HasXMP),
        method(22, "getXMP", getXMP<QAsset>, {}, {"data", "size"}),
        method(23, "getMetadataView", &QAsset::GetMetadataView, {"view"}, {"metadataViewList"})
            .recording(kRecordNothing),
        equalityOperator(),
    }};

}  // namespace MVScripting
