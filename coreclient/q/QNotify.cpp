#include "coreclient/q/QNotify.h"

#include "coreclient/ProcedureCall.h"

namespace orvex::q {

int32_t QNotify::GetNotifyType() const { return call(proc::Notify::GetNotifyType, *this); }

void* QNotify::GetData() const { return call(proc::Notify::GetData, *this); }

int32_t QNotify::SetHandled() const { return call(proc::Notify::SetHandled, *this); }

int32_t QNotify::ResetHandled() const { return call(proc::Notify::ResetHandled, *this); }

bool QNotify::GetHandled() const { return call(proc::Notify::GetHandled, *this); }

}  // namespace orvex::q
