#include "coreclient/q/QFile.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QContainer.h"
#include "coreclient/q/QLockInfo.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QString QFile::GetMimeType(int32_t aspect) const {
  return QString(call(proc::File::GetMimeType, *this, aspect));
}

int32_t QFile::SetMimeType(const QString& mimeType) const {
  return call(proc::File::SetMimeType, *this, mimeType);
}

QString QFile::GetETag(int32_t aspect) const {
  return QString(call(proc::File::GetETag, *this, aspect));
}

int32_t QFile::GetSize(int32_t aspect) const { return call(proc::File::GetSize, *this, aspect); }

int64_t QFile::GetSize64(int32_t aspect) const {
  return call(proc::File::GetSize64, *this, aspect);
}

int32_t QFile::GetVersionNumber(int32_t aspect) const {
  return call(proc::File::GetVersionNumber, *this, aspect);
}

bool QFile::GetXMP(const void*& data, int32_t& size) const {
  return call(proc::File::GetXMP, *this, &data, &size);
}

int32_t QFile::GetVersionState() const { return call(proc::File::GetVersionState, *this); }

int32_t QFile::GetVersionBadge() const { return call(proc::File::GetVersionBadge, *this); }

int32_t QFile::GetSyncAction() const { return call(proc::File::GetSyncAction, *this); }

int32_t QFile::GetLockState() const { return call(proc::File::GetLockState, *this); }

QLockInfo QFile::GetLockInfo() const { return QLockInfo(call(proc::File::GetLockInfo, *this)); }

bool QFile::IsReplicaModified() const { return call(proc::File::IsReplicaModified, *this); }

int32_t QFile::GetAlternatesCount() const { return call(proc::File::GetAlternatesCount, *this); }

bool QFile::IsPreferredAlternate() const { return call(proc::File::IsPreferredAlternate, *this); }

QFile QFile::GetPreferredAlternate() const {
  return QFile(call(proc::File::GetPreferredAlternate, *this));
}

QStringList QFile::CollectVersionSearchResult() const {
  return QStringList(call(proc::File::CollectVersionSearchResult, *this));
}

bool QFile::IsEditing(QStringList& codes, QStringList& names, bool wantOpen, bool wantDirty,
                      bool excludeSelf) const {
  return call(proc::File::IsEditing, *this, codes, names, wantOpen, wantDirty, excludeSelf);
}

bool QFile::IsLinked(QStringList& codes, QStringList& names, bool excludeSelf) const {
  return call(proc::File::IsLinked, *this, codes, names, excludeSelf);
}

int16_t QFile::OpenInExternalApp() const {
  return static_cast<int16_t>(call(proc::File::OpenInExternalApp, *this));
}

}  // namespace orvex::q
