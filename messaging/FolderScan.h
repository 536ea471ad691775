#pragma once

#include "support/KoString.h"

namespace ParleynUtils {

// Is shown everything below a folder, each folder before its content. A false ends the scan.
class FileFilter : public KtObjects::KoHeap {
 public:
  virtual bool scan(const KtObjects::KoString& folder);
  virtual bool acceptFile(const KtObjects::KoString&) { return true; }
  virtual bool acceptFolder(const KtObjects::KoString&) { return true; }
};

// False when the filter refused something or a folder could not be read. A link counts as a file.
// Only the first 256 items of each folder, in the order the system lists them, are visited.
bool scanFolder(const KtObjects::KoString& folder, FileFilter& filter);

}  // namespace ParleynUtils
