#include "platform/ktcore/FileSpec.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace KtCore {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file://";

fs::file_status statusOf(const FileSpec& file) {
  std::error_code ignored;
  return fs::status(file.getNativePath(), ignored);
}

fs::path withoutTrailingSlash(const fs::path& path) {
  return path.has_filename() ? path : path.parent_path();
}

}  // namespace

std::string FileSpec::getNativePath() const {
  std::optional<std::string> native = path_.toNative();
  if (!native) return {};
  std::string path = std::move(*native);
  if (path.starts_with(kFileScheme)) path.erase(0, kFileScheme.size());

  const char* home = std::getenv("HOME");
  if (home && (path == "~" || path.starts_with("~/"))) path.replace(0, 1, home);
  return path;
}

String FileSpec::getFullPath() const {
  std::error_code ignored;
  return String::fromNative(fs::absolute(getNativePath(), ignored).native());
}

String FileSpec::getResolvedPath() const {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(FileSpec(getFullPath()).getNativePath(), error);
  return error ? getFullPath() : String::fromNative(resolved.native());
}

String FileSpec::getAbsoluteURI(bool resolved) const {
  constexpr std::string_view kKept = "-._~/!$&'()*+,;=:@";
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const char byte : FileSpec(resolved ? getResolvedPath() : getFullPath()).getNativePath()) {
    const auto unit = static_cast<unsigned char>(byte);
    const bool isLetter = (unit | 0x20) >= 'a' && (unit | 0x20) <= 'z';
    const bool isDigit = unit >= '0' && unit <= '9';
    if (isLetter || isDigit || kKept.find(byte) != std::string_view::npos) {
      uri += byte;
    } else {
      uri += '%';
      uri += kDigits[unit >> 4];
      uri += kDigits[unit & 0xF];
    }
  }
  return uri;
}

String FileSpec::getName() const {
  return String::fromNative(withoutTrailingSlash(getNativePath()).filename().native());
}

String FileSpec::getExtension() const {
  return String::fromNative(withoutTrailingSlash(getNativePath()).extension().native()).substr(1);
}

FileSpec FileSpec::getParent() const {
  const fs::path parent = withoutTrailingSlash(getNativePath()).parent_path();
  return FileSpec(parent.empty() ? "." : String::fromNative(parent.native()));
}

FileSpec FileSpec::applyPath(const String& path) const {
  const fs::path other = FileSpec(path).getNativePath();
  if (other.empty()) return path.empty() ? *this : FileSpec();
  return FileSpec(String::fromNative((getNativePath() / other).native()));
}

Code FileSpec::resolveInPlace() {
  if (exists()) {
    path_ = getResolvedPath();
    return kOk;
  }
  std::error_code ignored;
  return fs::is_symlink(getNativePath(), ignored) ? kFileNotFound : kOk;
}

bool FileSpec::exists() const { return fs::exists(statusOf(*this)); }

bool FileSpec::isFile() const { return fs::is_regular_file(statusOf(*this)); }

bool FileSpec::isFolder() const { return fs::is_directory(statusOf(*this)); }

bool FileSpec::isReadOnly() const {
  // The mode counts even for a user whom it does not stop.
  constexpr fs::perms kAnyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const fs::file_status status = statusOf(*this);
  return fs::exists(status) && ((status.permissions() & kAnyWrite) == fs::perms::none ||
                                access(getNativePath().c_str(), W_OK) != 0);
}

}  // namespace KtCore
