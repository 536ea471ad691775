#include "coreclient/q/QCustomData.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QString QCustomData::GetDataID() const { return QString(call(proc::CustomData::GetDataID, *this)); }

}  // namespace orvex::q
