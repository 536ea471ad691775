#include "coreclient/q/QAuthentication.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QString QAuthentication::GetUser() const {
  return QString(call(proc::Authentication::GetUser, *this));
}

int32_t QAuthentication::SetUser(const QString& user) const {
  return call(proc::Authentication::SetUser, *this, user);
}

QString QAuthentication::GetPassword() const {
  return QString(call(proc::Authentication::GetPassword, *this));
}

int32_t QAuthentication::SetPassword(const QString& password) const {
  return call(proc::Authentication::SetPassword, *this, password);
}

QString QAuthentication::GetLocation() const {
  return QString(call(proc::Authentication::GetLocation, *this));
}

int32_t QAuthentication::SetLocation(const QString& location) const {
  return call(proc::Authentication::SetLocation, *this, location);
}

QString QAuthentication::GetRealm() const {
  return QString(call(proc::Authentication::GetRealm, *this));
}

int32_t QAuthentication::SetRealm(const QString& realm) const {
  return call(proc::Authentication::SetRealm, *this, realm);
}

bool QAuthentication::GetPersist() const { return call(proc::Authentication::GetPersist, *this); }

int32_t QAuthentication::SetPersist(bool persist) const {
  return call(proc::Authentication::SetPersist, *this, persist);
}

int32_t QAuthentication::GetRetries() const {
  return call(proc::Authentication::GetRetries, *this);
}

int32_t QAuthentication::SetRetries(int32_t retries) const {
  return call(proc::Authentication::SetRetries, *this, retries);
}

bool QAuthentication::GetCanceled() const { return call(proc::Authentication::GetCanceled, *this); }

int32_t QAuthentication::SetCanceled() const {
  return call(proc::Authentication::SetCanceled, *this);
}

}  // namespace orvex::q
