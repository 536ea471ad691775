#pragma once

#include "platform/ktcore/String.h"

namespace KtCore {

// Names a file or folder, which need not exist.
class FileSpec {
 public:
  FileSpec() = default;
  explicit FileSpec(const String& path) : path_(path) {}

  const String& getPath() const { return path_; }

  bool operator==(const FileSpec&) const = default;

 private:
  String path_;
};

}  // namespace KtCore
