#include "coreclient/CoreSearch.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/ktcore/Console.h"

namespace {

constexpr char kDefaultVersion[] = "4.0.0";
constexpr size_t kLongestLine = 998;

struct ClientIdentity {
  std::string name, version, locale;
};

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

ClientIdentity ReadClientIdentity() {
  return {variable("com.orvex.morvane.client.appname"),
          variable("com.orvex.morvane.client.appversion"),
          variable("com.orvex.morvane.client.applocale")};
}

// Takes an empty field or one equal to `value` off the line, with the character that ends it.
bool takeField(std::string_view& line, const std::string& value, char end) {
  for (const std::string& field : {std::string(1, end), value + end}) {
    if (!line.starts_with(field)) continue;
    line.remove_prefix(field.size());
    return true;
  }
  return false;
}

std::string takePath(CFURLRef ownedURL) {
  const CFRef url(ownedURL);
  const CFRef path(url ? CFURLCopyFileSystemPath(url.get(), kCFURLPOSIXPathStyle) : nullptr);
  return path ? path.get()->utf8() : "";
}

// A relative support folder is taken from the library's folder, so that it moves with the tree.
std::string supportFolderFrom(const std::string& libraryFolder) {
  const std::filesystem::path configured = MORVANE_SUPPORT_FOLDER;
  if (configured.is_absolute() || configured.empty()) return configured;
  return libraryFolder.empty() ? "" : (std::filesystem::path(libraryFolder) / configured).string();
}

// Looks in one folder after the other, and remembers where it looked.
class Search {
 public:
  explicit Search(const std::string& name) : name_(name) {}

  CFRef<CFBundleRef> in(const std::string& folder) {
    if (folder.empty()) return {};
    const std::string path = folder + "/" + name_;
    if (std::ranges::find(tried_, path) == tried_.end()) tried_.push_back(path);
    const CFRef url(CFURLCreateWithFileSystemPath(kCFAllocatorDefault, makeCFString(path).get(),
                                                  kCFURLPOSIXPathStyle, true));
    return CFRef(CFBundleCreate(kCFAllocatorDefault, url.get()));
  }

  [[noreturn]] void giveUp() const {
    std::string places;
    for (const std::string& path : tried_) places += "  " + path + "\n";
    KtCore::Console::writeError("Fatal error - missing component\n" + name_ +
                                " was looked for in:\n" + places);
    std::exit(EXIT_FAILURE);
  }

 private:
  std::string name_;
  std::vector<std::string> tried_;
};

}  // namespace

SearchRoots SearchRoots::ofThisProcess() {
  SearchRoots roots;
  if (const CFRef library(CFBundleCreateWithAddress(kDefaultVersion)); library) {
    roots.besideLibrary = std::filesystem::path(takePath(CFBundleCopyBundleURL(library.get())))
                              .parent_path()
                              .lexically_normal()
                              .string();
  }
  if (CFBundleRef application = CFBundleGetMainBundle()) {
    roots.privateFrameworks = takePath(CFBundleCopyPrivateFrameworksURL(application));
  }
  roots.support = supportFolderFrom(roots.besideLibrary);
  return roots;
}

CFRef<CFBundleRef> FindComponentBundle(const std::string& name, const SearchRoots& roots) {
  Search search(name);
  if (auto bundle = search.in(roots.besideLibrary)) return bundle;
  if (std::getenv("ORVEXMV_USELOCAL_LIBS")) {
    if (auto bundle = search.in(roots.privateFrameworks)) return bundle;
  }

  std::string version = kDefaultVersion;
  ReadPatchesVersion(roots.support, version);
  if (auto bundle = search.in(roots.support.empty() ? "" : roots.support + "/" + version)) {
    return bundle;
  }
  if (auto bundle = search.in(roots.privateFrameworks)) return bundle;
  search.giveUp();
}

void ReadPatchesVersion(const std::string& supportFolder, std::string& version) {
  const ClientIdentity client = ReadClientIdentity();
  if (client.name.empty()) return;

  std::ifstream file(supportFolder + "/" + version + ".patches");
  char buffer[kLongestLine + 1];
  while (file.getline(buffer, sizeof buffer)) {
    std::string_view line = buffer;
    if (takeField(line, client.name, '-') && takeField(line, client.version, '-') &&
        takeField(line, client.locale, '=')) {
      version = line;
      return;
    }
  }
}
