#include "platform/corefoundation/ports/PortAddress.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace ports {
namespace {

const char* absolutePathIn(const char* variable) {
  const char* path = std::getenv(variable);
  return path && *path == '/' ? path : nullptr;
}

std::string portFolderPath() {
  if (const char* runtime = absolutePathIn("XDG_RUNTIME_DIR"))
    return runtime + std::string("/ports");
  const char* temporary = absolutePathIn("TMPDIR");
  return (temporary ? temporary : "/tmp") + ("/ports-" + std::to_string(geteuid()));
}

FileDescriptor openPrivateFolder(const std::string& path) {
  mkdir(path.c_str(), S_IRWXU);
  FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat status;
  if (!folder || fstat(folder.get(), &status) != 0) return {};
  if (status.st_uid != geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) return {};
  return folder;
}

// 64-bit FNV-1a, in hexadecimal.
std::string hashOf(std::string_view name) {
  constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325;
  constexpr uint64_t kPrime = 0x100000001b3;
  uint64_t hash = kOffsetBasis;
  for (uint8_t byte : name) hash = (hash ^ byte) * kPrime;

  char digits[2 * sizeof hash + 1];
  std::snprintf(digits, sizeof digits, "%016" PRIx64, hash);
  return digits;
}

FileDescriptor makeSocket() {
  return FileDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

}  // namespace

bool isOwnUser(const FileDescriptor& socket) {
  ucred peer;
  socklen_t size = sizeof peer;
  return getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == geteuid();
}

std::optional<PortAddress> PortAddress::of(std::string_view name) {
  const std::string path = portFolderPath();
  FileDescriptor folder = openPrivateFolder(path);
  if (!folder) return {};
  return PortAddress(std::move(folder), path, hashOf(name));
}

PortAddress::PortAddress(FileDescriptor folder, const std::string& folderPath, std::string leaf)
    : folder_(std::move(folder)), leaf_(std::move(leaf)) {
  std::string path = folderPath + '/' + leaf_;
  if (path.size() >= sizeof address_.sun_path) {
    path = "/proc/self/fd/" + std::to_string(folder_.get()) + '/' + leaf_;
  }
  address_.sun_family = AF_UNIX;
  path.copy(address_.sun_path, path.size());
}

FileDescriptor PortAddress::claim() const {
  // Without the folder's lock, two claimants could both find a dead owner's file and replace it.
  if (TEMP_FAILURE_RETRY(flock(folder_.get(), LOCK_EX)) != 0) return {};
  FileDescriptor listener = listenIfFree();
  flock(folder_.get(), LOCK_UN);
  return listener;
}

bool PortAddress::isOwnFile() const {
  struct stat status;
  return fstatat(folder_.get(), leaf_.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         status.st_uid == geteuid();
}

// A socket that another user has left here is nobody's port: the folder is this user's alone.
bool PortAddress::hasLivingOwner() const {
  const FileDescriptor probe = makeSocket();
  if (!probe) return true;
  if (::connect(probe.get(), address(), sizeof address_) == 0) return isOwnUser(probe);
  switch (errno) {
    case ENOENT:
    case ECONNREFUSED: return false;
    case EAGAIN: return isOwnFile();  // too busy to accept, or never accepting
    default: return true;
  }
}

FileDescriptor PortAddress::listenIfFree() const {
  FileDescriptor listener = makeSocket();
  if (!listener || hasLivingOwner()) return {};

  abandon();
  if (bind(listener.get(), address(), sizeof address_) != 0) return {};
  if (listen(listener.get(), SOMAXCONN) != 0) return {};
  return listener;
}

void PortAddress::abandon() const { unlinkat(folder_.get(), leaf_.c_str(), 0); }

PortAddress::Connection PortAddress::connect() const {
  FileDescriptor socket = makeSocket();
  if (::connect(socket.get(), address(), sizeof address_) != 0)
    return {{}, errno == EAGAIN && isOwnFile()};
  if (!isOwnUser(socket)) return {};
  return {std::move(socket), true};
}

}  // namespace ports
