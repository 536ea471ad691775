#include "coreclient/CoreSearch.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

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

CFRef<CFBundleRef> bundleIn(const std::string& folder, const std::string& name) {
  if (folder.empty()) return {};
  const CFRef url(CFURLCreateWithFileSystemPath(
      kCFAllocatorDefault, makeCFString(folder + "/" + name).get(), kCFURLPOSIXPathStyle, true));
  return CFRef(CFBundleCreate(kCFAllocatorDefault, url.get()));
}

}  // namespace

SearchRoots SearchRoots::ofThisProcess() {
  SearchRoots roots;
  if (const CFRef library(CFBundleCreateWithAddress(kDefaultVersion)); library) {
    roots.besideLibrary =
        std::filesystem::path(takePath(CFBundleCopyBundleURL(library.get()))).parent_path();
  }
  if (CFBundleRef application = CFBundleGetMainBundle()) {
    roots.privateFrameworks = takePath(CFBundleCopyPrivateFrameworksURL(application));
  }
  roots.support = MORVANE_SUPPORT_FOLDER;
  return roots;
}

CFRef<CFBundleRef> FindComponentBundle(const std::string& name, const SearchRoots& roots) {
  if (auto bundle = bundleIn(roots.besideLibrary, name)) return bundle;
  if (std::getenv("ORVEXMV_USELOCAL_LIBS")) {
    if (auto bundle = bundleIn(roots.privateFrameworks, name)) return bundle;
  }

  std::string version = kDefaultVersion;
  ReadPatchesVersion(roots.support, version);
  const std::string versioned = roots.support.empty() ? "" : roots.support + "/" + version;
  if (auto bundle = bundleIn(versioned, name)) return bundle;
  if (auto bundle = bundleIn(roots.privateFrameworks, name)) return bundle;

  std::fprintf(stderr, "Fatal error - missing component\n%s/%s\n", versioned.c_str(), name.c_str());
  std::exit(EXIT_FAILURE);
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
