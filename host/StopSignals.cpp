#include "host/StopSignals.h"

#include <morvane/morvane.h>

#include <csignal>
#include <cstdlib>

#include "host/WindowLoop.h"

namespace {

// What shells add to a signal's number for the status of a process that it ended.
constexpr int kKilledBySignal = 128;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Those that the process was started to ignore, as nohup does with SIGHUP, it goes on ignoring.
sigset_t stopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kStopSignals) {
    struct sigaction action = {};
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) {
      sigaddset(&signals, signal);
    }
  }
  return signals;
}

}  // namespace

StopSignals::StopSignals() : watched_(stopSignals()) {
  pthread_sigmask(SIG_BLOCK, &watched_, nullptr);
  if (wakeUp() != 0) watcher_ = std::thread(&StopSignals::watch, this);
}

StopSignals::~StopSignals() {
  if (!watcher_.joinable()) return;
  ending_ = true;
  pthread_kill(watcher_.native_handle(), wakeUp());
  watcher_.join();
}

// One of the watched signals, or 0 when there are none.
int StopSignals::wakeUp() const {
  for (const int signal : kStopSignals) {
    if (sigismember(&watched_, signal) == 1) return signal;
  }
  return 0;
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
