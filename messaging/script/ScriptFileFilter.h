/*
 * Gathers files and folders while a folder is walked: both visit methods decide whether an item is
 * wanted and leave the visibility check and the storing to keepIf.
 */
#pragma once

#include <vector>

#include "platform/ktcore/Folder.h"

namespace KtObjects {

// Collects the visible script files of a folder and, if asked to, its visible subfolders.
class ScriptFileFilter final : public KtCore::FileFilter {
 public:
  // The pattern lets every file name through, since visitFile tests the extension itself.
  explicit ScriptFileFilter(bool withFolders) : FileFilter("*"), withFolders_(withFolders) {}

  const std::vector<KtCore::FileSpec>& found() const { return found_; }

  KtCore::Code visitFile(const KtCore::FileSpec& file) override {
    const KtCore::String extension = file.getExtension();
    return keepIf(extension == "fds" || extension == "fdsbin", file);
  }

  KtCore::Code visitFolder(const KtCore::FileSpec& folder) override {
    return keepIf(withFolders_, folder);
  }

 private:
  // Gives kOk for an item that is passed over as well, so skipping is not reported as an error.
  KtCore::Code keepIf(bool wanted, const KtCore::FileSpec& item) {
    if (wanted && item.isVisible()) found_.push_back(item);
    return KtCore::kOk;
  }

  const bool withFolders_;
  // Never cleared here, so using one filter for two walks joins their results.
  std::vector<KtCore::FileSpec> found_;
};

}  // namespace KtObjects
