#include "platform/services/LaunchServices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

namespace {

// How a child is cut loose from this process.
struct SpawnSettings {
  SpawnSettings() {
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }

  ~SpawnSettings() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
  }

  posix_spawn_file_actions_t files;
  posix_spawnattr_t attributes;
};

// A program name without a slash is looked for in PATH.
int spawn(std::vector<std::string> words, pid_t* pid) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const SpawnSettings settings;
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &settings.files, &settings.attributes,
                                 arguments.data(), environ);
  if (error != 0) return error;

  std::thread([child] { TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0)); }).detach();
  if (pid) *pid = child;
  return 0;
}

}  // namespace

int LSOpenApplication(CFURLRef executable, pid_t* pid) {
  const CFRef path(executable ? CFURLCopyFileSystemPath(executable, kCFURLPOSIXPathStyle)
                              : nullptr);
  if (!path) return EINVAL;
  const std::string program = path.get()->utf8();
  return spawn({program.starts_with('/') ? program : "./" + program}, pid);
}

int LSOpenCFURLRef(CFURLRef url) {
  // Without a scheme, the opener would take the text for a file name or an option.
  if (!url || !url->parts().scheme) return EINVAL;
  return spawn({"xdg-open", CFURLGetString(url)->utf8()}, nullptr);
}
