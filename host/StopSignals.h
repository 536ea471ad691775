#pragma once

#include <signal.h>

#include <atomic>
#include <thread>

// Turns SIGINT, SIGTERM and SIGHUP into a request to stop, which the host answers as the end of
// its script: the SDK shuts down as usual. A second signal, or five seconds without an end, ends
// the process at once, for a script that does not come back from a native call such as a modal
// dialog's. A SIGHUP that the process was started to ignore stays
// ignored. Make it before any other thread, which then inherit that they are to leave these
// signals alone.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that came first; 0 until one has. Callable from any thread.
  int received() const { return received_; }

 private:
  void watch();

  const sigset_t watched_;
  std::atomic<int> received_ = 0;
  std::atomic<bool> ending_ = false;
  std::thread watcher_;
};

// Answers messages until a signal comes.
void serve(const StopSignals& signals);
