/*
 * Collects the table's rows while static objects are constructed, and gives the measuring code its
 * tools: pinning to one processor, timing a callable, and running a neighbouring program with its
 * standard output caught in a pipe. Pinning reaches the programs that runProgram starts, because a
 * child inherits its parent's affinity mask. Failures in runProgram surface as exceptions.
 */
#include "bench/Benchmark.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <stdexcept>

std::vector<Benchmark::Row>& Benchmark::rows() {
  // Built at the first call, so rows in other files can register in whatever order static objects
  // are initialized.
  static std::vector<Row> all;
  return all;
}

OnThisProcessor::OnThisProcessor() {
  const int processor = sched_getcpu();
  if (processor < 0 || sched_getaffinity(0, sizeof saved_, &saved_) != 0) return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(processor, &one);
  pinned_ = sched_setaffinity(0, sizeof one, &one) == 0;
}

OnThisProcessor::~OnThisProcessor() {
  if (pinned_) sched_setaffinity(0, sizeof saved_, &saved_);
}

double bestTimeOf(int rounds, const std::function<void()>& work) {
  using Clock = std::chrono::steady_clock;
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < rounds; ++round) {
    const Clock::time_point start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

std::string runProgram(const std::string& name, const std::vector<std::string>& args) {
  const std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
  std::vector<char*> words = {const_cast<char*>(path.c_str())};
  for (const std::string& argument : args) words.push_back(const_cast<char*>(argument.c_str()));
  words.push_back(nullptr);

  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child = 0;
  int status = posix_spawn(&child, path.c_str(), &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Unless our copy of the write end is closed, the read loop below never sees the end of the
  // output.
  close(ends[1]);

  std::string output;
  char block[BUFSIZ];
  for (ssize_t count; (count = read(ends[0], block, sizeof block)) > 0;)
    output.append(block, count);
  close(ends[0]);
  // Waiting comes after draining, since a child blocked on a full pipe would never exit. A spawn
  // error stays in status; otherwise the wait status replaces it, so a nonzero exit or a signal
  // throws too.
  if (status == 0) waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error(name + " failed");
  return output;
}
