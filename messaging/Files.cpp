#include "messaging/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/corefoundation/ports/FileDescriptor.h"

namespace ParleynUtils {

using KtObjects::KoString;
using ports::FileDescriptor;

bool pathExists(const KoString& path) { return access(path.data(), F_OK) == 0; }

KoString resolveAlias(const KoString& path) {
  char resolved[PATH_MAX];
  return realpath(path.data(), resolved) ? KoString(resolved) : path;
}

bool makeFolder(const KoString& path) {
  constexpr mode_t kFolderMode = 0771;
  return mkdir(path.data(), kFolderMode) == 0 || pathExists(path);
}

int writeFile(const KoString& path, std::string_view bytes) {
  std::string draft = std::string(path.view()) + ".XXXXXX";
  const FileDescriptor file(mkostemp(draft.data(), O_CLOEXEC));
  if (!file) return errno;

  int code = EIO;
  if (write(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
      fsync(file.get()) == 0) {
    code = link(draft.c_str(), path.data()) == 0 ? 0 : errno;
  }
  unlink(draft.c_str());
  return code;
}

int readFile(const KoString& path, KoString& bytes) {
  const FileDescriptor file(open(path.data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status;
  if (!file || fstat(file.get(), &status) != 0) return errno;

  std::string content(status.st_size, '\0');
  if (read(file.get(), content.data(), content.size()) != status.st_size) return EIO;
  bytes = content;
  return 0;
}

}  // namespace ParleynUtils
