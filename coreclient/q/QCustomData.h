#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// A record that a node offers beside its properties. Cast it to reach its kind.
class QCustomData : public QHandle<QCCustomData> {
 public:
  using QHandle::QHandle;

  QString GetDataID() const;
};

}  // namespace orvex::q
