#pragma once

#include <list>
#include <string>
#include <string_view>

#include "platform/corefoundation/CFMessagePort.h"
#include "platform/corefoundation/ports/FileDescriptor.h"

namespace ports {

// The receiving side of one local port: its listener, its connections and the blocks read from
// them. Its sockets are watched by the hub's epoll set, each event carrying the socket's number.
// Used under the hub's lock only.
class Inbox {
 public:
  Inbox(FileDescriptor listener, int epoll);
  ~Inbox();

  // Reads from a socket that is ready, if it is one of this inbox. Answers whether that completed
  // a block.
  bool onReadable(int socket);

  CFMessagePort::Blocks collect();

  // Whether there are uncollected blocks that an earlier call has not already told of.
  bool takeNews() { return std::exchange(news_, false); }

 private:
  struct Connection {
    FileDescriptor socket;
    std::string header;  // as much of the next block's size as has come
    std::string block;
    bool ended = false;
  };

  void watch(const FileDescriptor& socket, bool on) const;
  void hangUp(const FileDescriptor& socket) const;
  void setPaused(bool paused);
  void acceptAll();
  void read(Connection& connection);
  void assemble(Connection& connection, std::string_view bytes);
  void evictQuietest();
  void limitUnfinishedBytes();
  void removeEnded();

  const int epoll_;
  const FileDescriptor listener_;
  std::list<Connection> connections_;  // the one that has been silent longest first
  CFMessagePort::Blocks blocks_;
  size_t uncollectedBytes_ = 0;
  bool paused_ = false;
  bool news_ = false;
};

}  // namespace ports
