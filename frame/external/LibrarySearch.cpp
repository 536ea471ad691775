#include "frame/external/LibrarySearch.h"

#include <optional>
#include <vector>

#include "frame/external/ExternalObjectFactory.h"
#include "platform/ktcore/FileUtils.h"

namespace KtObjects {

using namespace KtCore;

namespace {

constexpr std::string_view kPrefix = "lib:";

std::vector<String> candidatesFor(const String& name) {
  const bool hasExtension = FileSpec(name).getName().find(".", 1) != String::kNotFound;
  if (hasExtension) return {name};
  return {name + ".bundle", name + ".framework"};
}

std::optional<FileSpec> probe(const String& folderPath, const String& name) {
  FileSpec folder = FileUtils::getStartupDir().applyPath(folderPath);
  if (folder.resolveInPlace() != kOk) return std::nullopt;

  for (const String& candidate : candidatesFor(name)) {
    FileSpec file = folder.applyPath(candidate);
    if (file.resolveInPlace() != kOk) continue;
    ExternalObjectFactory::log("ExtObj: trying " + file.getFullPath());
    if (file.exists()) return file;
  }
  return std::nullopt;
}

}  // namespace

Code searchLibrary(const String& specifier, String folders, FileSpec& library) {
  if (!specifier.startsWith(kPrefix)) {
    ExternalObjectFactory::log("ExtObj: lib: prefix missing\n");
    return kSyntaxError;
  }

  const String name = specifier.substr(kPrefix.size());
  std::optional<FileSpec> found = FileUtils::getCurrentDir().applyPath(name);
  if (!found->exists()) found.reset();
  while (!found && !folders.empty()) {
    if (const String folder = folders.split(";"); !folder.empty()) found = probe(folder, name);
  }
  if (!found) return kFileNotFound;
  library = *found;
  return kOk;
}

CFURLRef createLibraryURL(const FileSpec& library, bool isFolder) {
  const std::string path = FileSpec(library.getFullPath()).getNativePath();
  return CFURLCreateFromFileSystemRepresentation(kCFAllocatorDefault,
                                                 reinterpret_cast<const uint8_t*>(path.data()),
                                                 std::ssize(path), isFolder);
}

}  // namespace KtObjects
