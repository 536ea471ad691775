#include "platform/corefoundation/ports/PortHub.h"
#include "platform/lifetime/Forever.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>

namespace ports {
namespace {

using namespace std::chrono_literals;

// How long the reader leaves the sockets to an attending thread. Were it to compete, it would put
// two more thread switches into every round trip.
constexpr auto kReaderCourtesy = 2ms;

constexpr int kEventsPerTurn = 64;

// Waking a thread costs more the longer it has slept, and in a conversation between applications
// each side sleeps for as long as the other takes to answer. So a thread whose last wait was
// answered within kQuickAnswer first polls for a while, and only then sleeps.
constexpr auto kQuickAnswer = 1ms;
constexpr auto kPollingWhile = 100us;

// A pump polls its ports many times over in a few microseconds. A scan of the sockets that found
// nothing is not repeated for this long, unless this process has sent something since: what comes
// from elsewhere meanwhile is read by the next scan, and at once by any thread that waits.
constexpr auto kQuietScanLasts = 50us;

}  // namespace

PortHub::Bell::Bell() : event_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

void PortHub::Bell::ring() const { eventfd_write(file(), 1); }

void PortHub::Bell::reset() const {
  eventfd_t rings;
  eventfd_read(file(), &rings);
}

// Never destroyed: ports may still be open while the process exits.
PortHub& PortHub::get() {
  static lifetime::Forever<PortHub> instance;
  return *instance;
}

PortHub::PortHub() : epoll_(epoll_create1(EPOLL_CLOEXEC)) {}

Inbox& PortHub::open(FileDescriptor listener) {
  locking::MutexLock readerLock(readerMutex_);
  if (!reader_.joinable()) {
    readerStops_ = false;
    reader_ = std::thread(&PortHub::runReader, this);
  }
  locking::MutexLock lock(mutex_);
  return inboxes_.emplace_back(std::move(listener), epoll_.get());
}

void PortHub::close(Inbox& inbox) {
  locking::MutexLock readerLock(readerMutex_);
  {
    locking::MutexLock lock(mutex_);
    inboxes_.remove_if([&](const Inbox& open) { return &open == &inbox; });
    if (!inboxes_.empty()) return;
  }
  readerStops_ = true;
  readerBell_.ring();
  reader_.join();
}

CFMessagePort::Blocks PortHub::collect(Inbox& inbox) {
  locking::MutexLock lock(mutex_);
  const bool isQuiet = sends_ == sendsBeforeQuietScan_ &&
                       std::chrono::steady_clock::now() - quietScan_ < kQuietScanLasts;
  if (!isQuiet) readReadySockets();
  return inbox.collect();
}

void PortHub::wakeUp(CFRunLoopMode mode) {
  locking::MutexLock lock(mutex_);
  signal(mode);
}

void PortHub::attend(uint64_t seen, Duration limit) {
  thread_local const Bell bell;
  locking::MutexLock lock(mutex_);
  if (activity(kCFRunLoopAttendingMode) != seen) return;
  announceUncollected();
  attendants_.push_back(&bell);
  attendedLately_ = true;

  thread_local bool answeredQuickly = false;
  const auto start = std::chrono::steady_clock::now();
  const auto waited = [&] { return Duration(std::chrono::steady_clock::now() - start); };
  lock.unlock();
  bool ready = answeredQuickly && pollSockets(seen, std::min<Duration>(kPollingWhile, limit));
  if (!ready && activity(kCFRunLoopAttendingMode) == seen) {
    ready = waitForSockets(bell, std::max(limit - waited(), Duration::zero()));
  } else if (!ready) {
    bell.reset();  // rung, or about to be, for the news that ended the polling
  }
  answeredQuickly = ready && waited() < kQuickAnswer;
  lock.lock();

  std::erase(attendants_, &bell);
  if (ready) readReadySockets();
}

void PortHub::standBy(uint64_t seen, Duration limit) {
  locking::MutexLock lock(mutex_);
  lock.waitFor(standby_, limit, [&] { return activity(kCFRunLoopStandbyMode) != seen; });
}

// Asks the kernel without sleeping, and sees a wake-up by the counter that comes before each bell.
bool PortHub::pollSockets(uint64_t seen, Duration limit) const {
  const auto start = std::chrono::steady_clock::now();
  do {
    epoll_event event;
    if (epoll_wait(epoll_.get(), &event, 1, 0) > 0) return true;
    if (activity(kCFRunLoopAttendingMode) != seen) return false;
  } while (std::chrono::steady_clock::now() - start < limit);
  return false;
}

bool PortHub::waitForSockets(const Bell& bell, Duration limit) const {
  pollfd files[] = {{epoll_.get(), POLLIN, 0}, {bell.file(), POLLIN, 0}};
  if (!waitForFiles(files, limit)) return false;
  if (files[1].revents) bell.reset();
  return files[0].revents;
}

void PortHub::runReader() {
  while (!readerStops_) {
    if (!waitForSockets(readerBell_, 24h)) continue;
    while (attendedLately_.exchange(false) && !readerStops_)
      std::this_thread::sleep_for(kReaderCourtesy);

    locking::MutexLock lock(mutex_);
    readReadySockets();
    announceUncollected();
  }
}

void PortHub::noteSend() { ++sends_; }

void PortHub::readReadySockets() {
  epoll_event events[kEventsPerTurn];
  const uint64_t sendsBefore = sends_;
  const int count = epoll_wait(epoll_.get(), events, kEventsPerTurn, 0);
  if (count == 0) {
    sendsBeforeQuietScan_ = sendsBefore;
    quietScan_ = std::chrono::steady_clock::now();
  } else {
    quietScan_ = {};
  }
  bool arrived = false;
  for (int i = 0; i < count; ++i) {
    for (Inbox& inbox : inboxes_) arrived |= inbox.onReadable(events[i].data.fd);
  }
  if (arrived) signal(kCFRunLoopAttendingMode);
}

void PortHub::announceUncollected() {
  bool news = false;
  for (Inbox& inbox : inboxes_) news |= inbox.takeNews();
  if (news) signal(kCFRunLoopStandbyMode);
}

void PortHub::signal(CFRunLoopMode mode) {
  ++activity_[mode];
  if (mode == kCFRunLoopStandbyMode) return standby_.notify_all();
  for (const Bell* bell : attendants_) bell->ring();
}

}  // namespace ports
