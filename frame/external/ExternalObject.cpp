#include "frame/external/ExternalObject.h"

#include <map>
#include <memory>
#include <utility>

#include "frame/external/DynamicLibComponent.h"
#include "frame/external/ExternalObjectFactory.h"
#include "frame/external/LibrarySearch.h"
#include "platform/ktcore/InitTerm.h"

namespace KtObjects {

using namespace KtCore;

namespace {

// By the resolved path. A library stays here until KtCore ends, terminated or not: a terminated one
// is not loaded again before that.
using LibraryTable = std::map<String, Ref<DynamicLibComponent>>;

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
  const String path = file.getResolvedPath();
  const auto known = loadedLibraries().find(path);
  if (known != loadedLibraries().end()) {
    library = known->second;
    return kOk;
  }

  args.removeAt(0);
  library = makeRef<DynamicLibComponent>();
  if (const Code code = library->load(file, args, errors)) return code;
  loadedLibraries()[path] = library;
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
