#include "coreclient/q/QVersion.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QAttributeList.h"
#include "coreclient/q/QFileSpec.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

int32_t QVersion::GetVersion() const { return call(proc::Version::GetVersion, *this); }

bool QVersion::IsHeadVersion() const { return call(proc::Version::IsHeadVersion, *this); }

QString QVersion::GetComment() const { return QString(call(proc::Version::GetComment, *this)); }

QString QVersion::GetUserId() const { return QString(call(proc::Version::GetUserId, *this)); }

QString QVersion::GetUserName() const { return QString(call(proc::Version::GetUserName, *this)); }

QString QVersion::GetUserDisplayName() const {
  return QString(call(proc::Version::GetUserDisplayName, *this));
}

QAttributeList QVersion::GetVersionMetadata() const {
  return QAttributeList(call(proc::Version::GetVersionMetadata, *this));
}

bool QVersion::GetDownloadedSpec(QFileSpec& spec) const {
  return call(proc::Version::GetDownloadedSpec, *this, spec);
}

}  // namespace orvex::q
