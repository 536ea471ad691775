#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// The folder part of an asset.
class QFolder : public QHandle<QCFolder> {
 public:
  using QHandle::QHandle;

  bool IsSpecialFolder(int32_t kind) const;
  bool IsUmbrellaFolder() const;

  // Creates the folder in the working copy.
  QStatus EnsureReplicaPath() const;
};

}  // namespace orvex::q
