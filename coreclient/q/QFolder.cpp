#include "coreclient/q/QFolder.h"

#include <morvane/constants.h>

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QStatus.h"

namespace orvex::q {

bool QFolder::IsSpecialFolder(int32_t kind) const {
  return call(proc::Folder::IsSpecialFolder, *this, kind);
}

bool QFolder::IsUmbrellaFolder() const { return IsSpecialFolder(SpecialFolder::kUmbrella); }

QStatus QFolder::EnsureReplicaPath() const {
  return QStatus(call(proc::Folder::EnsureReplicaPath, *this));
}

}  // namespace orvex::q
