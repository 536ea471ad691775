#include "scripting/objects/HostCall.h"

namespace MVScripting {

using orvex::q::QProject;

HostCall::HostCall(const QProject& project, Purpose purpose)
    : project_(project), purpose_(purpose), isCurrent_(current_, this) {}

Code HostCall::getHostCallStatus(const QProject& project, Operation operation) const {
  if (!project || project == project_) return KtCore::kOk;
  if (operation == Operation::kMenuRestricted && purpose_ != Purpose::kMenu) return KtCore::kOk;
  return KtCore::kPermissionDenied;
}

Binding::Guard hostCallGuard(HostCall::Operation operation,
                             QProject (*findProject)(ProductObject&, const Array&)) {
  return [=](ProductObject& object, const Array& args) {
    const HostCall* call = HostCall::getCurrent();
    return call ? call->getHostCallStatus(findProject(object, args), operation) : KtCore::kOk;
  };
}

}  // namespace MVScripting
