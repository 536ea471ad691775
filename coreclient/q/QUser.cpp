#include "coreclient/q/QUser.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QDateTime.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QString QUser::GetName() const { return QString(call(proc::User::GetName, *this)); }

QString QUser::GetDisplayname() const { return QString(call(proc::User::GetDisplayname, *this)); }

QString QUser::GetEmail() const { return QString(call(proc::User::GetEmail, *this)); }

QString QUser::GetInfo() const { return QString(call(proc::User::GetInfo, *this)); }

QDateTime QUser::GetCreationDate() const {
  return QDateTime(call(proc::User::GetCreationDate, *this));
}

QDateTime QUser::GetModificationDate() const {
  return QDateTime(call(proc::User::GetModificationDate, *this));
}

bool QUser::IsEnabled() const { return call(proc::User::IsEnabled, *this); }

}  // namespace orvex::q
