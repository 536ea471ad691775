#include "frame/external/ExternalObject.h"

#include <sys/stat.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "frame/external/DynamicLibComponent.h"
#include "frame/external/ExternalObjectFactory.h"
#include "frame/external/LibrarySearch.h"
#include "platform/corefoundation/CFBundle.h"
#include "platform/ktcore/InitTerm.h"

namespace KtObjects {

using namespace KtCore;

namespace {

// The file of a library's code, as the system knows it: a link to the library, a link to its code
// or the path of the code inside its bundle all name the one library, which the system would hand
// back as the code that is loaded already.
struct LibraryIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  auto operator<=>(const LibraryIdentity&) const = default;
};

std::optional<LibraryIdentity> identify(const FileSpec& file) {
  const CFRef url(createLibraryURL(file, file.isFolder()));
  const CFRef bundle(url ? CFBundleCreate(kCFAllocatorDefault, url.get()) : nullptr);
  const CFRef code(bundle ? CFBundleCopyExecutableURL(bundle.get()) : nullptr);
  uint8_t path[PATH_MAX];
  struct stat status {};
  if (!code || !CFURLGetFileSystemRepresentation(code.get(), true, path, sizeof path) ||
      stat(reinterpret_cast<const char*>(path), &status) != 0) {
    return std::nullopt;
  }
  return LibraryIdentity{status.st_dev, status.st_ino};
}

// A library stays here until KtCore ends, terminated or not: a terminated one is not loaded again
// before that.
using LibraryTable = std::map<LibraryIdentity, Ref<DynamicLibComponent>>;

LibraryTable& loadedLibraries() {
  static LibraryTable* table = nullptr;
  if (!table) {
    table = new LibraryTable;
    InitTerm::atExit(
        [] { const std::unique_ptr<LibraryTable> ended(std::exchange(table, nullptr)); });
  }
  return *table;
}

Code obtainLibrary(const FileSpec& file, Array args, Ref<DynamicLibComponent>& library,
                   Error* errors) {
  const std::optional<LibraryIdentity> identity = identify(file);
  const auto known = identity ? loadedLibraries().find(*identity) : loadedLibraries().end();
  if (known != loadedLibraries().end()) {
    library = known->second;
    return kOk;
  }

  args.removeAt(0);
  library = makeRef<DynamicLibComponent>();
  if (const Code code = library->load(file, args, errors)) return code;
  // Code without a file to know it by cannot be met again under another path.
  if (identity) loadedLibraries()[*identity] = library;
  return kOk;
}

}  // namespace

ExternalObject::ExternalObject(String searchFolders)
    : LiveObject(ExternalObjectFactory::kClassName), searchFolders_(std::move(searchFolders)) {}

Code ExternalObject::initialize(const Array& args, Error* errors) {
  const String specifier = args[0].getString();
  FileSpec file;
  Ref<DynamicLibComponent> library;

  Code code =
      specifier.startsWith("lib") ? searchLibrary(specifier, searchFolders_, file) : kSyntaxError;
  if (code == kOk) code = obtainLibrary(file, args, library, errors);
  if (code == kOk) {
    addComponent(*library);
  } else if (errors) {
    errors->push({.code = code, .data = specifier, .member = 0});
  }
  return code;
}

}  // namespace KtObjects
