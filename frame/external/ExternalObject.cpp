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

// By the code loaded, as the system hands it back. It knows a library by its file, so that a link
// to the library or to its code, or the path of the code inside its bundle, reach the one loaded;
// and by the path it was loaded from, so that a file put in its place, as a rebuild does, reaches
// the code already in use as well. A library stays here until KtCore ends, terminated or not: a
// terminated one is not started again before that.
using LibraryTable = std::map<const void*, Ref<DynamicLibComponent>>;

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
  library = makeRef<DynamicLibComponent>();
  if (const Code code = library->open(file, errors)) return code;
  const void* code = library->code();
  if (const auto known = loadedLibraries().find(code); known != loadedLibraries().end()) {
    library = known->second;
    return kOk;
  }

  args.removeAt(0);
  if (const Code failure = library->start(args, errors)) return failure;
  loadedLibraries()[code] = library;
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
