#include "coreclient/q/QAsset.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QAttributeList.h"
#include "coreclient/q/QContainer.h"
#include "coreclient/q/QDateTime.h"
#include "coreclient/q/QImage.h"
#include "coreclient/q/QMetadataView.h"
#include "coreclient/q/QProject.h"
#include "coreclient/q/QString.h"
#include "coreclient/q/QURL.h"

namespace orvex::q {

QProject QAsset::GetProject() const { return QProject(call(proc::Asset::GetProject, *this)); }

QURL QAsset::GetURL() const { return QURL(call(proc::Asset::GetURL, *this)); }

bool QAsset::GetExists(int32_t aspect) const { return call(proc::Asset::GetExists, *this, aspect); }

QDateTime QAsset::GetCreationDate(int32_t aspect) const {
  return QDateTime(call(proc::Asset::GetCreationDate, *this, aspect));
}

QDateTime QAsset::GetModificationDate(int32_t aspect) const {
  return QDateTime(call(proc::Asset::GetModificationDate, *this, aspect));
}

QString QAsset::GetAssetID(int32_t aspect) const {
  return QString(call(proc::Asset::GetAssetID, *this, aspect));
}

bool QAsset::GetIsDeleted() const { return call(proc::Asset::GetIsDeleted, *this); }

bool QAsset::GetIsReplicaOriginal() const { return call(proc::Asset::GetIsReplicaOriginal, *this); }

bool QAsset::IsCameraRaw() const { return call(proc::Asset::IsCameraRaw, *this); }

QImage QAsset::GetThumbnail() const { return QImage(call(proc::Asset::GetThumbnail, *this)); }

QImage QAsset::GetPreviewData() const { return QImage(call(proc::Asset::GetPreviewData, *this)); }

QAttributeList QAsset::GetAssetMetadata() const {
  return QAttributeList(call(proc::Asset::GetAssetMetadata, *this));
}

int32_t QAsset::GetMetaBitMask() const { return call(proc::Asset::GetMetaBitMask, *this); }

bool QAsset::GetMetadataView(const QString& view, QMetadataViewList& rows) const {
  return call(proc::Asset::GetMetadataView, *this, view, rows);
}

bool QAsset::HasXMP() const { return call(proc::Asset::HasXMP, *this); }

bool QAsset::GetXMP(const void*& data, int32_t& size) const {
  return call(proc::Asset::GetXMP, *this, &data, &size);
}

}  // namespace orvex::q
