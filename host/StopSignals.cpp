#include "host/StopSignals.h"

#include <morvane/morvane.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "host/WindowLoop.h"

namespace {

// What shells add to a signal's number for the status of a process that it ended.
constexpr int kKilledBySignal = 128;

// How long a run may take to end after a signal before the signal ends it.
constexpr time_t kGraceSeconds = 5;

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
  int signal = 0;
  if (sigwait(&watched_, &signal) != 0 || ending_) return;
  received_ = signal;
  WakeParleyn();
  // The run has a while to end as usual. One that does not, as when a modal dialog holds its
  // script, ends at a second signal or once the while is over, as it would without the host.
  const timespec grace{.tv_sec = kGraceSeconds, .tv_nsec = 0};
  while (sigtimedwait(&watched_, nullptr, &grace) < 0 && errno == EINTR) {
  }
  if (!ending_) std::_Exit(kKilledBySignal + signal);
}

void serve(const StopSignals& signals) {
  while (!signals.received()) {
    PollParleyn2();
    if (!serveWindows()) WaitParleyn(kMVWaitForever);
  }
}
