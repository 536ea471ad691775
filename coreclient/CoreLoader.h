// Loads, starts and ends the product core. For the host's thread only, with the broker client
// bound.
#pragma once

#include <morvane/broker.h>

// Finds the core's bundle, once, and binds its entry points. False, with the reason on standard
// error, for a bundle that is no core; without any bundle the process ends (FindComponentBundle).
bool LoadCoreFramework();

// Starts the core unless it runs, and acquires its interfaces. When that throws (see
// StartClientInterfaces) the core is ended again. A core without users ends with the broker
// binding.
bool StartCoreFramework();

// Counts one more user and starts the core on the first broker given. Unless it throws, it wants
// one release, also when it answers false.
bool AcquireCoreFramework(KDXGetProcAddressProc getProc);

// The last release ends the core, which can then be started again. Further ones are ignored.
void ReleaseCoreFramework();
