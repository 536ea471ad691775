#pragma once

#include <morvane/broker.h>

namespace broker {

// Registers the broker's container, error, string and memory interfaces.
void registerServices(KDXRegisterProcAddressProc add);

// Writes the error to standard error.
void reportError(KDXErrorRef error);

}  // namespace broker
