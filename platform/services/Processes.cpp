#include "platform/services/Processes.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/services/Spawn.h"

int GetProcessForPID(pid_t pid) {
  if (pid <= 0) return ESRCH;
  return kill(pid, 0) == 0 ? 0 : errno;
}

pid_t FindProcessOfExecutable(const char* path) {
  namespace fs = std::filesystem;
  std::error_code error, ignored;
  for (fs::directory_iterator entry("/proc", error); !error && entry != end(entry);
       entry.increment(error)) {
    const pid_t pid = std::atoi(entry->path().filename().c_str());
    if (GetProcessForPID(pid) == 0 && fs::equivalent(entry->path() / "exe", path, ignored))
      return pid;
  }
  return 0;
}

int SetFrontProcess(pid_t pid) {
  return services::spawn(
      {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid), "windowactivate"});
}
