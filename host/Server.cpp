#include "host/Server.h"

#include <morvane/morvane.h>

#include <csignal>
#include <cstdlib>

#include "host/WindowLoop.h"

namespace {

// What shells add to a signal's number for the status of a process that it ended.
constexpr int kKilledBySignal = 128;

sigset_t stopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

}  // namespace

Server::Server() {
  const sigset_t signals = stopSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  watcher_ = std::thread(&Server::watchSignals, this);
}

Server::~Server() {
  ending_ = true;
  pthread_kill(watcher_.native_handle(), SIGINT);
  watcher_.join();
}

void Server::watchSignals() {
  const sigset_t signals = stopSignals();
  for (int signal = 0; sigwait(&signals, &signal) == 0 && !ending_;) {
    if (stopping_.exchange(true)) std::_Exit(kKilledBySignal + signal);
    WakeParleyn();
  }
}

void Server::run() const {
  while (!stopping_) {
    PollParleyn2();
    if (!serveWindows()) WaitParleyn(kMVWaitForever);
  }
}
