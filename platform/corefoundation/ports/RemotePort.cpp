#include "platform/corefoundation/ports/RemotePort.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cerrno>
#include <map>

#include "platform/corefoundation/ports/PortAddress.h"
#include "platform/corefoundation/ports/PortHub.h"
#include "platform/lifetime/Forever.h"

namespace ports {
namespace {

struct Cache {
  locking::Mutex mutex;
  std::map<std::u16string, CFRef<RemotePort*>, std::less<>> ports GUARDED_BY(mutex);
};

// Never destroyed: threads may still be sending while the process exits.
Cache& cache() {
  static lifetime::Forever<Cache> instance;
  return *instance;
}

void consume(std::span<iovec> pieces, size_t count) {
  for (iovec& piece : pieces) {
    const size_t taken = std::min(count, piece.iov_len);
    piece = {static_cast<char*>(piece.iov_base) + taken, piece.iov_len - taken};
    count -= taken;
  }
}

}  // namespace

CFRef<RemotePort*> RemotePort::find(CFStringRef name) {
  Cache& known = cache();
  locking::MutexLock lock(known.mutex);
  const auto cached = known.ports.find(name->units());
  if (cached != known.ports.end()) return cached->second;

  CFRef port(new RemotePort(name->utf8()));
  if (locking::MutexLock fresh(port.get()->mutex_); !port.get()->reconnect()) return {};
  std::erase_if(known.ports, [](const auto& entry) { return entry.second.get()->isAbandoned(); });
  known.ports.emplace(name->units(), port);
  return port;
}

void RemotePort::forgetAll() {
  Cache& known = cache();
  locking::MutexLock lock(known.mutex);
  known.ports.clear();
}

bool RemotePort::isConnected() const {
  pollfd hangUp[] = {{socket_.get(), 0, 0}};
  return socket_ && !waitForFiles(hangUp, {});
}

bool RemotePort::isAbandoned() {
  if (!mutex_.tryLock()) return false;
  locking::MutexLock lock(mutex_, std::adopt_lock);
  return !isConnected();
}

bool RemotePort::reconnect() {
  const auto address = PortAddress::of(name_);
  auto connection = address ? address->connect() : PortAddress::Connection();
  socket_ = std::move(connection.socket);
  stalled_ = false;
  return connection.owned;
}

bool RemotePort::isValid() {
  // A send in progress has somebody to send to.
  if (!mutex_.tryLock()) return true;
  locking::MutexLock lock(mutex_, std::adopt_lock);
  return isConnected() || reconnect();
}

CFMessagePortStatus RemotePort::send(std::string_view block, CFTimeInterval timeout) {
  if (block.size() > kCFMessagePortCapacity) return kCFMessagePortTransportError;
  locking::MutexLock lock(mutex_);
  if (stalled_ && isConnected()) return kCFMessagePortSendTimeout;

  CFMessagePortStatus status = write(block, toDuration(timeout));
  if (status == kCFMessagePortIsInvalid && reconnect()) status = write(block, toDuration(timeout));
  PortHub::get().noteSend();  // the block may be for this very process
  return status;
}

CFMessagePortStatus RemotePort::write(std::string_view block, Duration timeout) {
  BlockSize size = htonl(block.size());
  iovec pieces[] = {{&size, sizeof size}, {const_cast<char*>(block.data()), block.size()}};
  msghdr message{};
  message.msg_iov = pieces;
  message.msg_iovlen = std::size(pieces);

  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (size_t unsent = sizeof size + block.size(); unsent > 0;) {
    if (const ssize_t sent = sendmsg(socket_.get(), &message, MSG_NOSIGNAL); sent >= 0) {
      consume(pieces, sent);
      unsent -= sent;
      continue;
    }
    if (errno != EAGAIN) return kCFMessagePortIsInvalid;

    const Duration left = deadline - std::chrono::steady_clock::now();
    if (left <= Duration::zero()) {
      // The receiver drops the unfinished block when it meets the end, and then hangs up.
      shutdown(socket_.get(), SHUT_WR);
      stalled_ = true;
      return kCFMessagePortSendTimeout;
    }
    pollfd writable[] = {{socket_.get(), POLLOUT, 0}};
    waitForFiles(writable, left);
  }
  return kCFMessagePortSuccess;
}

}  // namespace ports
