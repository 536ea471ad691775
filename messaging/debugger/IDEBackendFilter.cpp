#include "messaging/debugger/IDEBackendFilter.h"

#include <algorithm>

namespace KtObjects {
namespace {

using KtCore::FileSpec;

void insertSorted(std::vector<FileSpec>& kept, const FileSpec& item) {
  const auto later = std::ranges::find_if(
      kept, [&](const FileSpec& other) { return other.getName() > item.getName(); });
  kept.insert(later, item);
}

}  // namespace

bool IDEBackendFilter::matches(const KtCore::String& name) const {
  return FileFilter::matches(name) || name.endsWith(u".fds") || name.endsWith(u".fdsbin");
}

KtCore::Code IDEBackendFilter::visitFile(const FileSpec& file) {
  insertSorted(files_, file);
  return KtCore::kOk;
}

KtCore::Code IDEBackendFilter::visitFolder(const FileSpec& folder) {
  insertSorted(folders_, folder);
  return KtCore::kOk;
}

}  // namespace KtObjects
