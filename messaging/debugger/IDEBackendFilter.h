#pragma once

#include <vector>

#include "platform/ktcore/Folder.h"

namespace KtObjects {

// Keeps the script files and the folders of the scripts folder, each sorted by name.
class IDEBackendFilter final : public KtCore::FileFilter {
 public:
  IDEBackendFilter() : FileFilter(u"*.js*") {}

  // The pattern, and the engine's own script extensions.
  bool matches(const KtCore::String& name) const override;

  KtCore::Code visitFile(const KtCore::FileSpec& file) override;
  KtCore::Code visitFolder(const KtCore::FileSpec& folder) override;

  const std::vector<KtCore::FileSpec>& files() const { return files_; }
  const std::vector<KtCore::FileSpec>& folders() const { return folders_; }

 private:
  std::vector<KtCore::FileSpec> files_;
  std::vector<KtCore::FileSpec> folders_;
};

}  // namespace KtObjects
