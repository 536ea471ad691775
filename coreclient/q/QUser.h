#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// A user of a server.
class QUser : public QHandle<QCUser> {
 public:
  using QHandle::QHandle;

  QString GetName() const;
  QString GetDisplayname() const;
  QString GetEmail() const;
  QString GetInfo() const;
  QDateTime GetCreationDate() const;
  QDateTime GetModificationDate() const;
  bool IsEnabled() const;
};

}  // namespace orvex::q
