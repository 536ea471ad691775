#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace services {

// Starts the program `words[0]`, looked for in PATH when it has no slash, as LaunchServices.h
// describes. `setting` is a NAME=VALUE that goes before the environment's own. Answers 0 or the
// system's error number.
int spawn(std::vector<std::string> words, pid_t* pid = nullptr, std::string setting = {});

}  // namespace services
