#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// The core's services for the library itself.
class QInternal {
 public:
  // Fills `status` with a failure that did not come from the core.
  static int32_t RaiseStatus(QStatus& status, int32_t severity, const QString& generator,
                             int32_t statusCode, int32_t generatorCode, const QString& text,
                             const QString& moreInfo);
};

}  // namespace orvex::q
