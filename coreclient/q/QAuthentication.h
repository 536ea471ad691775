#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// A request for credentials, and the answer to it.
class QAuthentication : public QHandle<QCAuthentication> {
 public:
  using QHandle::QHandle;

  QString GetUser() const;
  int32_t SetUser(const QString& user) const;
  QString GetPassword() const;
  int32_t SetPassword(const QString& password) const;
  QString GetLocation() const;
  int32_t SetLocation(const QString& location) const;
  QString GetRealm() const;
  int32_t SetRealm(const QString& realm) const;
  bool GetPersist() const;
  int32_t SetPersist(bool persist) const;
  int32_t GetRetries() const;
  int32_t SetRetries(int32_t retries) const;
  bool GetCanceled() const;
  int32_t SetCanceled() const;
};

}  // namespace orvex::q
