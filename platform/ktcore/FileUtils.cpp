#include "platform/ktcore/FileUtils.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace KtCore::FileUtils {

FileSpec getCurrentDir() {
  std::error_code ignored;
  return FileSpec(String::fromNative(std::filesystem::current_path(ignored).native()));
}

FileSpec getStartupDir() {
  std::error_code ignored;
  return FileSpec(String::fromNative(
      std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().native()));
}

Code remove(const FileSpec& file) {
  return unlink(file.getNativePath().c_str()) == 0 ? kOk : codeOfErrno(errno);
}

Code codeOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return kFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    default: return kIOError;
  }
}

}  // namespace KtCore::FileUtils
