#pragma once

// The set-up reads the process's launch parameters, which may take minutes, and then makes the
// process context. It happens once between a start and a shut-down.

#include "support/KoString.h"

namespace KtObjects {

// Both answer false when there has been a set-up already; `runSetup` also when it fails.
bool runSetup(const KoString& specifier);
bool startSetupThread(const KoString& specifier);

// Callable from any thread, except that the set-up cannot wait for itself.
bool isSetupRunning();
void waitForSetup();

// Allows another set-up.
void forgetSetup();

}  // namespace KtObjects
