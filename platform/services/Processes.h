#pragma once

#include <sys/types.h>

// 0 when this user has a process with the id, else the system's error number.
int GetProcessForPID(pid_t pid);
