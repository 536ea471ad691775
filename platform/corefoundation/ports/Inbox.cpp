#include "platform/corefoundation/ports/Inbox.h"

#include <sys/epoll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/corefoundation/ports/PortAddress.h"

namespace ports {
namespace {

constexpr size_t kMostConnections = 128;

// One turn at a connection takes more than a socket buffer holds, but lets no flood go on for ever.
constexpr size_t kChunkSize = 64 * 1024;
constexpr int kChunksPerTurn = 16;

// What a block costs beside its bytes, so that empty blocks fill a port too.
constexpr size_t kBlockOverhead = 128;

// Moves bytes from the front of `from` until `to` has `size` of them. Answers whether it has.
bool fill(std::string& to, size_t size, std::string_view& from) {
  const std::string_view taken = from.substr(0, size - to.size());
  to += taken;
  from.remove_prefix(taken.size());
  return to.size() == size;
}

size_t sizeIn(std::string_view header) {
  size_t size = 0;
  for (uint8_t byte : header) size = size << 8 | byte;
  return size;
}

}  // namespace

Inbox::Inbox(FileDescriptor listener, int epoll) : epoll_(epoll), listener_(std::move(listener)) {
  watch(listener_, true);
}

Inbox::~Inbox() {
  hangUp(listener_);
  for (const Connection& connection : connections_) hangUp(connection.socket);
}

void Inbox::watch(const FileDescriptor& socket, bool on) const {
  epoll_event event{.events = EPOLLIN, .data = {.fd = socket.get()}};
  epoll_ctl(epoll_, on ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, socket.get(), &event);
}

// Closing alone does neither while a child that is being started still shares the socket.
void Inbox::hangUp(const FileDescriptor& socket) const {
  watch(socket, false);
  shutdown(socket.get(), SHUT_RDWR);
}

void Inbox::setPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  watch(listener_, !paused);
  for (const Connection& connection : connections_) watch(connection.socket, !paused);
}

bool Inbox::onReadable(int socket) {
  if (paused_) return false;
  const size_t blocksBefore = blocks_.size();
  if (socket == listener_.get()) {
    acceptAll();
  } else {
    const auto ready =
        std::ranges::find(connections_, socket, [](auto& c) { return c.socket.get(); });
    if (ready == connections_.end()) return false;
    connections_.splice(connections_.end(), connections_, ready);
    read(*ready);
  }
  limitUnfinishedBytes();
  removeEnded();
  setPaused(uncollectedBytes_ >= kCFMessagePortCapacity);
  return blocks_.size() > blocksBefore;
}

CFMessagePort::Blocks Inbox::collect() {
  uncollectedBytes_ = 0;
  news_ = false;
  setPaused(false);
  return std::exchange(blocks_, {});
}

void Inbox::acceptAll() {
  // A sender that has connected anew may have left earlier blocks on its old connection.
  for (Connection& connection : connections_) read(connection);

  for (size_t i = 0; i < kMostConnections; ++i) {
    removeEnded();
    FileDescriptor socket(accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!socket) {
      if (errno == EMFILE || errno == ENFILE) evictQuietest();
      return;
    }
    if (!isOwnUser(socket)) continue;
    if (connections_.size() >= kMostConnections) evictQuietest();
    watch(socket, true);
    connections_.emplace_back().socket = std::move(socket);
    read(connections_.back());
  }
}

void Inbox::read(Connection& connection) {
  static char chunk[kChunkSize];  // guarded by the hub's lock, as everything here
  for (int i = 0; i < kChunksPerTurn && !connection.ended; ++i) {
    const ssize_t count = ::read(connection.socket.get(), chunk, sizeof chunk);
    if (count <= 0) {
      connection.ended = count == 0 || errno != EAGAIN;
      return;
    }
    assemble(connection, {chunk, static_cast<size_t>(count)});
    if (static_cast<size_t>(count) < sizeof chunk) return;
  }
}

// A block grows with the bytes that arrive; its announced size reserves nothing.
void Inbox::assemble(Connection& connection, std::string_view bytes) {
  while (fill(connection.header, sizeof(BlockSize), bytes)) {
    const size_t size = sizeIn(connection.header);
    connection.ended = size > kCFMessagePortCapacity;
    if (connection.ended || !fill(connection.block, size, bytes)) return;

    blocks_.emplace_back(new CFData(std::exchange(connection.block, {})));
    connection.header.clear();
    uncollectedBytes_ += size + kBlockOverhead;
    news_ = true;
  }
}

// Loses nothing: what was sent is still read, and the sender's next write fails and connects anew.
void Inbox::evictQuietest() {
  if (connections_.empty()) return;
  Connection& quietest = connections_.front();
  shutdown(quietest.socket.get(), SHUT_RD);
  read(quietest);
  quietest.ended = true;
}

void Inbox::limitUnfinishedBytes() {
  size_t unfinished = 0;
  for (const Connection& connection : connections_) unfinished += connection.block.size();
  if (unfinished <= kCFMessagePortCapacity) return;
  std::ranges::max_element(connections_, {}, [](auto& c) { return c.block.size(); })->ended = true;
}

void Inbox::removeEnded() {
  connections_.remove_if([this](const Connection& connection) {
    if (connection.ended) hangUp(connection.socket);
    return connection.ended;
  });
}

}  // namespace ports
