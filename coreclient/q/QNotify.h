#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// One notification on its way down the session's stack of callbacks.
class QNotify : public QHandle<QCNotify> {
 public:
  using QHandle::QHandle;

  int32_t GetNotifyType() const;

  // The pointer that was pushed with the callback now being called.
  void* GetData() const;

  // A handled notification goes no further.
  int32_t SetHandled() const;
  int32_t ResetHandled() const;
  bool GetHandled() const;
};

}  // namespace orvex::q
