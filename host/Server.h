#pragma once

#include <atomic>
#include <thread>

// Answers messages until SIGINT or SIGTERM comes. A second signal ends the process at once, for a
// script that will not return. Make it before any other thread, which then inherit that they are
// to leave these signals alone.
class Server {
 public:
  Server();
  ~Server();

  void run() const;

 private:
  void watchSignals();

  std::atomic<bool> stopping_ = false;
  std::atomic<bool> ending_ = false;
  std::thread watcher_;
};
