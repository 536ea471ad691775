#pragma once

#include <string>

#include "platform/ktcore/ErrorCode.h"
#include "platform/ktcore/String.h"

namespace KtCore {

// Names a file or folder, which need not exist. The path may be relative to the current folder,
// start with "~" for the home folder, or have "file://" in front. The tests follow links.
class FileSpec {
 public:
  FileSpec() = default;
  explicit FileSpec(const String& path) : path_(path) {}

  // As it was given.
  const String& getPath() const { return path_; }

  // From the root; the second with links followed, as far as the file exists.
  String getFullPath() const;
  String getResolvedPath() const;

  // What the system's calls take: the bytes of the path, which need not be UTF-8 (see
  // String::toNative). Empty, which names nothing, for a text that names no file.
  std::string getNativePath() const;

  // "file://" and the full path, or with `resolved` the resolved one, with the characters that a
  // URI may not hold percent-encoded.
  String getAbsoluteURI(bool resolved) const;

  String getName() const;
  String getExtension() const;  // without its dot
  FileSpec getParent() const;

  // `path` as seen from this folder; an absolute one stands for itself.
  [[nodiscard]] FileSpec applyPath(const String& path) const;

  // Replaces links by their targets. A path that names nothing stays; a broken link is
  // kFileNotFound.
  Code resolveInPlace();

  bool exists() const;
  bool isFile() const;
  bool isFolder() const;
  bool isReadOnly() const;
  bool isVisible() const { return exists() && !getName().startsWith(u"."); }

  bool operator==(const FileSpec&) const = default;

 private:
  String path_;
};

}  // namespace KtCore
