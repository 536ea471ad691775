#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// The lock on a file.
class QLockInfo : public QHandle<QCLockInfo> {
 public:
  using QHandle::QHandle;

  QString GetLockToken() const;
  QString GetOwnerName() const;
  QString GetOwnerDisplayName() const;
  QStatus GetUser(const QProject& project, QUser& user) const;
};

}  // namespace orvex::q
