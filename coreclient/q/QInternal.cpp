#include "coreclient/q/QInternal.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QStatus.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

int32_t QInternal::RaiseStatus(QStatus& status, int32_t severity, const QString& generator,
                               int32_t statusCode, int32_t generatorCode, const QString& text,
                               const QString& moreInfo) {
  return call(proc::Internal::RaiseStatus, status, severity, generator, statusCode, generatorCode,
              text, moreInfo);
}

}  // namespace orvex::q
