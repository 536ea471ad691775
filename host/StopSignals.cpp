#include "host/StopSignals.h"

#include <morvane/morvane.h>

#include <csignal>
#include <cstdlib>

#include "host/WindowLoop.h"

namespace {

// What shells add to a signal's number for the status of a process that it ended.
constexpr int kKilledBySignal = 128;

// SIGINT and SIGTERM are taken also when the process was started to ignore them, as a shell starts
// a background job with SIGINT, so that `kill -INT` stops it. SIGHUP ignored, as under nohup, stays
// ignored.
sigset_t stopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  struct sigaction hangUp = {};
  if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) {
    sigaddset(&signals, SIGHUP);
  }
  return signals;
}

}  // namespace

StopSignals::StopSignals() : watched_(stopSignals()) {
  pthread_sigmask(SIG_BLOCK, &watched_, nullptr);
  watcher_ = std::thread(&StopSignals::watch, this);
}

StopSignals::~StopSignals() {
  ending_ = true;
  pthread_kill(watcher_.native_handle(), SIGINT);
  watcher_.join();
}

void StopSignals::watch() {
  for (int signal = 0; sigwait(&watched_, &signal) == 0 && !ending_;) {
    if (int none = 0; !received_.compare_exchange_strong(none, signal)) {
      std::_Exit(kKilledBySignal + signal);
    }
    WakeParleyn();
  }
}

void serve(const StopSignals& signals) {
  while (!signals.received()) {
    PollParleyn2();
    if (!serveWindows()) WaitParleyn(kMVWaitForever);
  }
}
