#include "coreclient/q/QLockInfo.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QProject.h"
#include "coreclient/q/QStatus.h"
#include "coreclient/q/QString.h"
#include "coreclient/q/QUser.h"

namespace orvex::q {

QString QLockInfo::GetLockToken() const {
  return QString(call(proc::LockInfo::GetLockToken, *this));
}

QString QLockInfo::GetOwnerName() const {
  return QString(call(proc::LockInfo::GetOwnerName, *this));
}

QString QLockInfo::GetOwnerDisplayName() const {
  return QString(call(proc::LockInfo::GetOwnerDisplayName, *this));
}

QStatus QLockInfo::GetUser(const QProject& project, QUser& user) const {
  return QStatus(call(proc::LockInfo::GetUser, *this, project, out(user)));
}

}  // namespace orvex::q
