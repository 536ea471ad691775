#include "platform/ktcore/Folder.h"

#include <fnmatch.h>

#include <filesystem>

#include "platform/ktcore/FileUtils.h"

namespace KtCore {

bool FileFilter::matches(const String& name) const {
  return fnmatch(pattern_.utf8().c_str(), name.toNative().value_or("").c_str(), 0) == 0;
}

Code Folder::iterate(const FileSpec& folder, FileFilter& filter) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder.getNativePath(), error), end;
       !error && entry != end; entry.increment(error)) {
    const FileSpec item(String::fromNative(entry->path().native()));
    Code code = kOk;
    if (item.isFolder()) {
      code = filter.visitFolder(item);
    } else if (filter.matches(item.getName())) {
      code = filter.visitFile(item);
    }
    if (code != kOk) return code;
  }
  return error ? FileUtils::codeOfErrno(error.value()) : kOk;
}

}  // namespace KtCore
