// The installed-product database as its files may hold anything. The input is two files, parted
// by a form feed: one of the applications' domain and one of the product payloads. Every record
// that is read is asked everything that messaging asks of it.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "messaging/registry/HBLConnector.h"

using KtObjects::HBLConnector;
using KtObjects::KoString;

namespace {

namespace fs = std::filesystem;

fs::path database;

void write(const fs::path& path, std::string_view content) {
  create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(content.data(), content.size());
}

void askAbout(HBLConnector& connector, const KoString& specifier) {
  connector.getPath(specifier);
  connector.getBundleIdentifier(specifier);
  connector.getExecutableBasename(specifier);
  connector.getExecutableExtension(specifier);
  connector.getKPJDictionary(specifier);
  connector.getDeveloperInstallPath(specifier);
  connector.getRedirectTo(specifier);
  connector.supportsFDTK(specifier);
  connector.isShellTool(specifier);
  connector.messageAuthentication(specifier);
  connector.messageDigest(specifier);
  KoString groupVersion;
  const KoString group = connector.getGroup(specifier, &groupVersion);
  connector.findGroupMember(specifier, group, groupVersion);
  connector.findInGroup(specifier, "app", group);
  connector.writeRegistrationXML(specifier);
}

}  // namespace

// A private database, as the user's own, in place of whatever the machine has.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fs::path top = Fuzz::privateFolder();
  umask(S_IWGRP | S_IWOTH);
  setenv("XDG_DATA_HOME", top.c_str(), 1);
  database = top / "orvex/products";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = Fuzz::textOf(data, size);
  const size_t feed = std::min(text.find('\f'), text.size());
  write(database / "fuzz.product", text.substr(0, feed));
  write(database / "payloads-4/fuzz.product", text.substr(std::min(feed + 1, text.size())));

  HBLConnector connector("app-1.0", true, HBLConnector::kDefaultKind);
  const int count = connector.getCount();
  for (int index = 0; index < count; ++index) askAbout(connector, connector.getAt(index));
  askAbout(connector, "app");
  connector.getDisplayName("app", "", "");
  return 0;
}
