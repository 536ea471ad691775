#pragma once

#include <string>

#include "platform/localcore/values/Text.h"

namespace localcore {

// A path as the procedures hand it out: with "file://" in front when that is wanted.
std::string prefixedPath(const std::string& path, bool withPrefix);

// A path as the procedures take it, with or without that prefix.
std::string plainPath(std::string_view path);

// The same made absolute, without "." and ".." and without a trailing slash. Fails for an empty
// one.
std::string absolutePath(std::string_view path);

// The path of a file or folder, which need not exist.
class FileSpec : public Value<FileSpec, QCFileSpec> {
 public:
  FileSpec() = default;
  explicit FileSpec(std::string_view path);

  std::string path() const { return path_.utf8(); }
  const char16_t* pathUnits() const { return path_.units(); }
  const char16_t* nameUnits() const { return name_.units(); }

  bool isEmpty() const { return path().empty(); }
  bool isDirectory() const;

 private:
  Text path_;
  Text name_;
};

}  // namespace localcore
