#include "messaging/FolderScan.h"

#include <filesystem>

#include "messaging/Files.h"

namespace ParleynUtils {

namespace fs = std::filesystem;
using KtObjects::KoString;

bool FileFilter::scan(const KoString& folder) { return scanFolder(folder, *this); }

namespace {

// The items of one folder that a scan visits; the rest are passed over.
constexpr int kMostItems = 256;

}  // namespace

bool scanFolder(const KoString& folder, FileFilter& filter) {
  std::error_code error;
  int visited = 0;
  for (fs::directory_iterator item(folder.view(), error);
       !error && item != end(item) && visited++ < kMostItems; item.increment(error)) {
    const KoString path =
        KtObjects::concat(folder, kPathSeparator, item->path().filename().native());
    const bool isFolder = fs::is_directory(item->symlink_status(error));
    const bool accepted =
        isFolder ? filter.acceptFolder(path) && scanFolder(path, filter) : filter.acceptFile(path);
    if (!accepted) return false;
  }
  return !error;
}

}  // namespace ParleynUtils
