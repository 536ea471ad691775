// What it costs two applications to talk, with authentication on and every message evaluated.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "bench/Benchmark.h"

namespace {

// Goes in front of each client script. In stream, message i raises next only if it is evaluated in
// its turn: message 0 finds next at 0 and answers 1, message 1 answers 2. One run out of turn
// answers false, which Number turns into 0, so inOrder drops and stays down. The comparison stands
// before "&& inOrder" so that answered counts each reply even after that.
constexpr char kPrelude[] = R"(
  function send(body, onResult, wait) {
    var message = new Parleyn();
    message.target = "morvane-3.0";
    message.body = body;
    message.onResult = onResult;
    message.onTimeout = function () { throw new Error(message.body + " timed out"); };
    if (!message.send(wait)) throw new Error(body + " failed");
  }

  // Milliseconds for `count` requests in a row, all of which must be run and answered in order.
  function stream(count) {
    var start = performance.now(), answered = 0, inOrder = true;
    function note(reply) { inOrder = Number(reply.body) === ++answered && inOrder; }
    send("next = 0", Object, 60);
    for (var i = 0; i < count; ++i) send("next === " + i + " && ++next", note);
    send("next", Object, 60);
    if (answered !== count || !inOrder) throw new Error("messages were lost or reordered");
    return performance.now() - start;
  }
)";

// morvane-run --serve, up and answering.
class Server {
 public:
  // Returns only once the first byte of "ready" has arrived, so the server's start-up stays out of
  // the clients' times. If the child ends without printing, the pipe closes, read gives 0 and the
  // constructor throws.
  Server() {
    std::ofstream("server.js") << "print('ready')";
    std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("morvane-run");
    std::string option = "--serve", script = "server.js";
    char* words[] = {program.data(), option.data(), script.data(), nullptr};

    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn(&pid_, words[0], &actions, nullptr, words, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (char first; read(output[0], &first, 1) != 1) throw std::runtime_error("no server");
  }

  ~Server() {
    kill(pid_, SIGTERM);
    // Besides leaving no zombie, the wait adds the server to what RUSAGE_CHILDREN reports, on
    // which peakBytesAfter depends.
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = 0;
};

// The number that a second application's script prints.
double runClient(const std::string& script) {
  return std::stod(runProgram("morvane-run", {"-e", kPrelude + script}));
}

// Sends 256 bytes to a forked child and reads them back, 5,000 times a round, and divides the best
// of seven rounds by the trips.
double bareRoundTrip() {
  constexpr int kTrips = 5000;
  char block[256] = {};
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no sockets");
  const pid_t echo = fork();
  if (echo == 0) {
    // If the child kept its copy of the parent's end, its read would not see the parent close, and
    // the waitpid below would hang.
    close(ends[0]);
    while (read(ends[1], block, sizeof block) > 0 && write(ends[1], block, sizeof block) > 0) {
    }
    // Leaves without running the destructors and output flushes that belong to the parent.
    _exit(0);
  }
  const double seconds = bestTimeOf(7, [&] {
    for (int i = 0; i < kTrips; ++i) {
      if (write(ends[0], block, sizeof block) < 0 || read(ends[0], block, sizeof block) <= 0)
        throw std::runtime_error("no echo");
    }
  });
  close(ends[0]);
  waitpid(echo, nullptr, 0);
  return seconds / kTrips;
}

Benchmark::Figures measureRoundTrip() {
  // Measured before the server exists, so the two don't share the machine.
  const double baseline = bareRoundTrip();
  const Server server;
  // Every reply must be 2, so the sum has to reach 7 * 5000 * 2 = 70,000, or the script throws and
  // the row fails.
  return {runClient(R"(
    var message = new Parleyn(), best = Infinity, count = 5000, sum = 0;
    message.target = "morvane-3.0";
    message.body = "1 + 1";
    message.onResult = function (reply) { sum += Number(reply.body); };
    for (var round = 0; round < 7; ++round) {
      var start = performance.now();
      for (var i = 0; i < count; ++i) message.send(60);
      best = Math.min(best, performance.now() - start);
    }
    if (sum !== 7 * count * 2) throw new Error("wrong results");
    print(best / 1000 / count);)"),
          baseline};
}

Benchmark::Figures measureStream() {
  const Server server;
  // Linear growth gives a ratio of 1. The target of 1.5 lets the long run take up to 15 times as
  // long as the short one.
  return {runClient("print(stream(100000) / 1000)"), 10 * runClient("print(stream(10000) / 1000)")};
}

// The largest that either process ever was, after so many exchanges.
double peakBytesAfter(int count) {
  rusage usage{};
  {
    // The block ends the server before getrusage, which counts only children that have been waited
    // for.
    const Server server;
    runClient("for (var i = 0; i < " + std::to_string(count) +
              "; ++i) send('1', Object, 60); print(0)");
  }
  getrusage(RUSAGE_CHILDREN, &usage);
  // For children, ru_maxrss is the size of the largest one, not a sum, and Linux gives it in KiB.
  return usage.ru_maxrss * 1024.0;
}

Benchmark::Figures measureMemory() {
  // The small count must go first. The children's peak never falls within a process, so after the
  // large run both figures would be the same.
  const double baseline = peakBytesAfter(10'000);
  return {peakBytesAfter(100'000), baseline};
}

const Benchmark roundTrip({"messaging: a round trip", "a bare Unix-socket round trip", 8,
                           measureRoundTrip});
const Benchmark stream({"messaging: 100,000 in a row", "ten times 10,000 in a row", 1.5,
                        measureStream});
const Benchmark memory({"messaging: peak memory after 100,000", "the same after 10,000", 1.1,
                        measureMemory, Benchmark::Unit::kBytes});

}  // namespace
