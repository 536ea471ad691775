#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <thread>
#include <vector>

#include "platform/corefoundation/CFRunLoop.h"
#include "platform/corefoundation/ports/Inbox.h"
#include "platform/locking/Mutex.h"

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

  Inbox& open(FileDescriptor listener) EXCLUDES(readerMutex_, mutex_);
  void close(Inbox& inbox) EXCLUDES(readerMutex_, mutex_);
  CFMessagePort::Blocks collect(Inbox& inbox) EXCLUDES(mutex_);

  uint64_t activity(CFRunLoopMode mode) const { return activity_[mode]; }
  void wakeUp(CFRunLoopMode mode) EXCLUDES(mutex_);
  void noteSend();  // after each block that this process has written to a port
  void attend(uint64_t seen, Duration limit) EXCLUDES(mutex_);
  void standBy(uint64_t seen, Duration limit) EXCLUDES(mutex_);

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
  void runReader() EXCLUDES(mutex_);

  void readReadySockets() REQUIRES(mutex_);
  void announceUncollected() REQUIRES(mutex_);
  void signal(CFRunLoopMode mode) REQUIRES(mutex_);

  const FileDescriptor epoll_;

  locking::Mutex mutex_;
  std::list<Inbox> inboxes_ GUARDED_BY(mutex_);
  std::vector<const Bell*> attendants_ GUARDED_BY(mutex_);
  std::condition_variable standby_;
  std::atomic<uint64_t> activity_[2] = {};  // by mode
  std::atomic<uint64_t> sends_ = 0;
  uint64_t sendsBeforeQuietScan_ GUARDED_BY(mutex_) = 0;
  std::chrono::steady_clock::time_point quietScan_ GUARDED_BY(mutex_);  // of the last empty scan
  std::atomic<bool> attendedLately_ = false;

  locking::Mutex readerMutex_ ACQUIRED_BEFORE(mutex_);  // held while the reader starts or ends
  std::thread reader_ GUARDED_BY(readerMutex_);
  const Bell readerBell_;
  std::atomic<bool> readerStops_ = false;
};

}  // namespace ports
