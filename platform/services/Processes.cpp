#include "platform/services/Processes.h"

#include <cerrno>
#include <csignal>

int GetProcessForPID(pid_t pid) {
  if (pid <= 0) return ESRCH;
  return kill(pid, 0) == 0 ? 0 : errno;
}
