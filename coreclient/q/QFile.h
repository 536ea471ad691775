#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// The file part of an asset. `aspect` (an orvex::Aspect) chooses between the working copy and what
// the server holds.
class QFile : public QHandle<QCFile> {
 public:
  using QHandle::QHandle;

  QString GetMimeType(int32_t aspect) const;
  int32_t SetMimeType(const QString& mimeType) const;
  QString GetETag(int32_t aspect) const;
  int32_t GetSize(int32_t aspect) const;
  int64_t GetSize64(int32_t aspect) const;
  int32_t GetVersionNumber(int32_t aspect) const;

  // The bytes stay the core's; copy them before the next call.
  bool GetXMP(const void*& data, int32_t& size) const;

  // How the working copy stands to the server.
  int32_t GetVersionState() const;
  int32_t GetVersionBadge() const;
  int32_t GetSyncAction() const;
  int32_t GetLockState() const;
  QLockInfo GetLockInfo() const;
  bool IsReplicaModified() const;

  // Alternates.
  int32_t GetAlternatesCount() const;
  bool IsPreferredAlternate() const;
  QFile GetPreferredAlternate() const;

  // The numbers of the versions that the last search matched.
  QStringList CollectVersionSearchResult() const;

  // Other applications.
  bool IsEditing(QStringList& codes, QStringList& names, bool wantOpen, bool wantDirty,
                 bool excludeSelf) const;
  bool IsLinked(QStringList& codes, QStringList& names, bool excludeSelf) const;
  int16_t OpenInExternalApp() const;
};

}  // namespace orvex::q
