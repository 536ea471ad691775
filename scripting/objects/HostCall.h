#pragma once

#include "coreclient/q/QProject.h"
#include "platform/ktcore/ScopeGuard.h"
#include "scripting/model/binding/Binding.h"

namespace MVScripting {

// While one exists, a script runs that the host started for one project, and the members that
// would change any other project are refused. Use it on the host's thread, on the stack.
class HostCall {
 public:
  enum class Purpose { kSaveAVersion, kMenu };

  // The kinds of operation that ask. The first two are refused in a call of either purpose.
  enum class Operation { kDestructive, kConstructive, kMenuRestricted };

  // With an empty `project`, every project counts as another.
  HostCall(const orvex::q::QProject& project, Purpose purpose);

  // Null outside host calls.
  static const HostCall* getCurrent() { return current_; }

  // kPermissionDenied for a project that the call is not about. An empty handle passes.
  Code getHostCallStatus(const orvex::q::QProject& project, Operation operation) const;

 private:
  static inline const HostCall* current_ = nullptr;

  orvex::q::QProject project_;
  Purpose purpose_;
  KtCore::ScopedValue<const HostCall*> isCurrent_;
};

// Guards a member. `findProject` answers the project that a call concerns.
Binding::Guard hostCallGuard(HostCall::Operation operation,
                             orvex::q::QProject (*findProject)(ProductObject&, const Array&));

}  // namespace MVScripting
