#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// One row of an asset's metadata, ready for display.
class QMetadataView : public QHandle<QCMetadataView> {
 public:
  using QHandle::QHandle;

  QString GetKeyId() const;
  QString GetKeyValue() const;
  QString GetValue() const;
  QString GetPath() const;
  int32_t GetPosition() const;
};

}  // namespace orvex::q
