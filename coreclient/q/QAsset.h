#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// A file, folder or version of a project. `aspect` (an orvex::Aspect) chooses between the working
// copy and what the server holds.
class QAsset : public QHandle<QCAsset> {
 public:
  using QHandle::QHandle;

  bool IsFile() const { return SupportsCoreType("QCFile"); }
  bool IsFolder() const { return SupportsCoreType("QCFolder"); }
  bool IsVersion() const { return SupportsCoreType("QCVersion"); }

  QProject GetProject() const;
  QURL GetURL() const;
  bool GetExists(int32_t aspect) const;
  QDateTime GetCreationDate(int32_t aspect) const;
  QDateTime GetModificationDate(int32_t aspect) const;
  QString GetAssetID(int32_t aspect) const;
  bool GetIsDeleted() const;
  bool GetIsReplicaOriginal() const;
  bool IsCameraRaw() const;
  QImage GetThumbnail() const;
  QImage GetPreviewData() const;

  // Metadata.
  QAttributeList GetAssetMetadata() const;
  int32_t GetMetaBitMask() const;
  bool GetMetadataView(const QString& view, QMetadataViewList& rows) const;
  bool HasXMP() const;

  // The bytes stay the core's; copy them before the next call.
  bool GetXMP(const void*& data, int32_t& size) const;
};

}  // namespace orvex::q
