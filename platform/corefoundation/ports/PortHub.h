#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/corefoundation/CFRunLoop.h"
#include "platform/corefoundation/ports/Inbox.h"

namespace lifetime {
template <class T>
class Forever;
}

namespace ports {

// Reads the sockets of all local ports. Whichever thread polls or attends does the reading itself.
// While a port is open, a reader thread does it whenever nobody else does, so that senders never
// depend on the receiving application.
class PortHub {
 public:
  static PortHub& get();

  Inbox& open(FileDescriptor listener);
  void close(Inbox& inbox);
  CFMessagePort::Blocks collect(Inbox& inbox);

  uint64_t activity(CFRunLoopMode mode) const { return activity_[mode]; }
  void wakeUp(CFRunLoopMode mode);
  void noteSend();  // after each block that this process has written to a port
  void attend(uint64_t seen, Duration limit);
  void standBy(uint64_t seen, Duration limit);

 private:
  // Ends a wait for files from another thread.
  class Bell {
   public:
    Bell();
    int file() const { return event_.get(); }
    void ring() const;
    void reset() const;

   private:
    FileDescriptor event_;
  };

  friend class lifetime::Forever<PortHub>;
  PortHub();

  bool pollSockets(uint64_t seen, Duration limit) const;
  bool waitForSockets(const Bell& bell, Duration limit) const;
  void runReader();

  // These expect `mutex_` to be held.
  void readReadySockets();
  void announceUncollected();
  void signal(CFRunLoopMode mode);

  const FileDescriptor epoll_;

  std::mutex mutex_;
  std::list<Inbox> inboxes_;
  std::vector<const Bell*> attendants_;
  std::condition_variable standby_;
  std::atomic<uint64_t> activity_[2] = {};  // by mode
  std::atomic<uint64_t> sends_ = 0;
  uint64_t sendsBeforeQuietScan_ = 0;                // this and the next under `mutex_`
  std::chrono::steady_clock::time_point quietScan_;  // of the last scan that found nothing
  std::atomic<bool> attendedLately_ = false;

  std::mutex readerMutex_;  // taken before `mutex_`; held while the reader starts or ends
  std::thread reader_;
  const Bell readerBell_;
  std::atomic<bool> readerStops_ = false;
};

}  // namespace ports
