#pragma once

#include <sys/types.h>

// 0 when this user has a process with the id, else the system's error number.
int GetProcessForPID(pid_t pid);

// A process of this user that runs the very file at `path`, or 0.
pid_t FindProcessOfExecutable(const char* path);

// Has xdotool raise the process's window. Nothing else can on every desktop, so without that
// program this fails. Answers 0 or the system's error number.
int SetFrontProcess(pid_t pid);
