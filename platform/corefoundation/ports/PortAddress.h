#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/corefoundation/ports/FileDescriptor.h"

namespace ports {

// On a socket, each block follows its size, most significant byte first.
using BlockSize = uint32_t;

// Whether the process at the other end of a connection belongs to this user.
bool isOwnUser(const FileDescriptor& socket);

// Where the socket of a port name lives. Names come from peers and may hold anything, so the file
// is named by a hash.
class PortAddress {
 public:
  struct Connection {
    FileDescriptor socket;
    bool owned = false;  // also without a socket, when an owner of this user is too busy to accept
  };

  // Nothing when the user's port folder cannot be made, or is open to anyone else.
  static std::optional<PortAddress> of(std::string_view name);

  // A listening socket, or none when the name has a living owner of this user.
  FileDescriptor claim() const;

  // Frees a claimed name. The listening socket must still be open.
  void abandon() const;

  Connection connect() const;

 private:
  PortAddress(FileDescriptor folder, const std::string& folderPath, std::string leaf);

  const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&address_); }
  FileDescriptor listenIfFree() const;
  bool hasLivingOwner() const;
  bool isOwnFile() const;

  FileDescriptor folder_;
  std::string leaf_;
  sockaddr_un address_{};
};

}  // namespace ports
