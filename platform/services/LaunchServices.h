#pragma once

// Starting other programs. No shell is involved. A program gets a session of its own, an empty
// standard input and no other file of the caller but its output, and leaves no zombie behind. Both
// functions answer 0 or the system's error number.

#include <sys/types.h>

#include "platform/corefoundation/CFURL.h"

enum LSLaunchFlags {
  kLSLaunchDefaults,
  kLSLaunchDontSwitch,  // asks the desktop not to give the program's first window the focus
};

// Starts the executable that a file URL names, without arguments.
int LSOpenApplication(CFURLRef executable, LSLaunchFlags flags, pid_t* pid);

// Hands a URL to the desktop's opener, xdg-open.
int LSOpenCFURLRef(CFURLRef url);
