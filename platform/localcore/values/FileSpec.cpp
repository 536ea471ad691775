/*
 * Converts between prefixed, plain and absolute paths, and builds a FileSpec from a path with or
 * without the prefix. Apart from isDirectory, nothing here examines the file itself.
 */
#include "platform/localcore/values/FileSpec.h"

#include <filesystem>

#include "platform/localcore/base/Failure.h"

namespace localcore {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPathPrefix = "file://";

// A path ending in a slash has no file name, and its parent is the same path without the slash:
// "/a/b/" gives "/a/b".
fs::path withoutTrailingSlash(const fs::path& path) {
  return path.has_filename() ? path : path.parent_path();
}

}  // namespace

std::string prefixedPath(const std::string& path, bool withPrefix) {
  return withPrefix && !path.empty() ? std::string(kPathPrefix) + path : path;
}

std::string plainPath(std::string_view path) {
  if (path.starts_with(kPathPrefix)) path.remove_prefix(kPathPrefix.size());
  return std::string(path);
}

std::string absolutePath(std::string_view path) {
  const std::string plain = plainPath(path);
  if (plain.empty()) fail(StatusCode::kBadParameterPassed, "The path is empty");
  // Steps are resolved in the text alone, without following links: "/a/./b/../c/" becomes "/a/c".
  return withoutTrailingSlash(fs::absolute(plain).lexically_normal());
}

FileSpec::FileSpec(std::string_view path)
    : path_(plainPath(path)), name_(withoutTrailingSlash(plainPath(path)).filename().native()) {}

bool FileSpec::isDirectory() const {
  std::error_code error;
  // With the error code a missing path answers false instead of throwing.
  return fs::is_directory(path(), error);
}

}  // namespace localcore
