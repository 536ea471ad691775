#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// A field that results can be ranked by.
class QSortCriteria : public QHandle<QCSortCriteria> {
 public:
  using QHandle::QHandle;

  QString GetType() const;
  QString GetKey() const;
  QString GetDisplayName() const;
};

}  // namespace orvex::q
