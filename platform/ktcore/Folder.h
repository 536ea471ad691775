#pragma once

#include "platform/ktcore/FileSpec.h"

namespace KtCore {

// Is shown the entries of a folder: every folder, and the files whose names match its shell
// pattern. A visit that answers anything but kOk ends the walk.
class FileFilter {
 public:
  explicit FileFilter(String pattern) : pattern_(std::move(pattern)) {}
  virtual ~FileFilter() = default;

  virtual bool matches(const String& name) const;
  virtual Code visitFile(const FileSpec& file) = 0;
  virtual Code visitFolder(const FileSpec& folder) = 0;

 private:
  String pattern_;
};

namespace Folder {

// Walks the entries of one folder, in no particular order.
Code iterate(const FileSpec& folder, FileFilter& filter);

}  // namespace Folder
}  // namespace KtCore
