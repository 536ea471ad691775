/*
 * Walks one domain of the product database and turns its entries into records and group entries.
 * run() drives the walk: begin() first, then readRecord or readGroups for each name with the right
 * prefix, and end() last. In HBLInitLists, begin() gathers payload codes with their configuration
 * paths in joins_, and addRecord uses them to work out a path for a record that has none. The
 * joins therefore have to be complete before the first record arrives.
 */
#include "messaging/registry/HBLIterator.h"

#include <algorithm>

#include "messaging/Files.h"
#include "messaging/Specifier.h"
#include "messaging/registry/HBLConnector.h"
#include "messaging/registry/RegistryKeys.h"

namespace KtObjects {
namespace {

using namespace RegistryKey;
using ParleynUtils::kPathSeparator;

constexpr uint32_t kPayloadDomain = 1;
constexpr uint32_t kConfigurationPayload = 4;
constexpr uint32_t kPlainPayload = 0;
// How many levels are cut off the path of a configuration file, its own name included.
constexpr int kConfigFileDepth = 5;

// The member is a template argument, so that each instance is a plain function that fits
// Field::set.
template <KoString Registration::*field>
void setText(Registration& record, const KoString& value) {
  record.*field = value;
}

// Only the exact text "true" sets the flag; any other value clears it.
template <bool Registration::*field>
void setFlag(Registration& record, const KoString& value) {
  record.*field = value == "true";
}

void setSpecifier(Registration& record, const KoString& value) {
  record.specifier = value.toLower();
}

void setVersion(Registration& record, const KoString& value) {
  record.version = Parleyn::Specifier::versionNumber(value);
}

// A basename may be a web address, which then serves as the path. It fills only an empty path, and
// a path read later replaces it, so the order of these two keys does not matter.
void setBasename(Registration& record, const KoString& value) {
  record.executableBasename = value;
  if (record.path.empty()) record.path = HBLConnector::addressPath(value);
}

struct Field {
  std::string_view key;
  void (*set)(Registration& record, const KoString& value);
};

constexpr Field kFields[] = {
    {kSpecifier, setSpecifier},
    {kProductCode, setSpecifier},
    {kPath, setText<&Registration::path>},
    {kWindowClassName, setText<&Registration::windowClassName>},
    {kDisplayName, setText<&Registration::displayName>},
    {kBundleIdentifier, setText<&Registration::bundleIdentifier>},
    {kVersion, setVersion},
    {kAllowMultipleInstances, setFlag<&Registration::allowMultipleInstances>},
    {kIsShellTool, setFlag<&Registration::isShellTool>},
    {kMessageAuthentication, setFlag<&Registration::messageAuthentication>},
    {kMessageDigest, setFlag<&Registration::messageDigest>},
    {kSupportsFDTK, setFlag<&Registration::supportsFDTK>},
    {kExecutableBasename, setBasename},
    {kExecutableExtension, setText<&Registration::executableExtension>},
    {kKPJDictionary, setText<&Registration::kpjDictionary>},
    {kDeveloperInstallPath, setText<&Registration::developerInstallPath>},
    {kRedirectTo, setText<&Registration::redirectTo>},
};

}  // namespace

// False can come after some records were added, and then end() is not called. A name whose keys
// cannot be read stops the walk, even if it lacks the prefix, whereas a single unreadable value is
// only reported.
bool HBLIterator::run() {
  if (!database_.isOpen()) return false;
  begin();
  const auto names = database_.getSubdomains(database_.domain());
  if (!names) return false;

  for (const KoString& name : *names) {
    const auto keys = database_.getKeys(database_.domain(), name);
    if (!keys) return false;
    if (!name.view().starts_with(kNamePrefix)) continue;
    if (name.view() == kGroupsName) {
      readGroups(name, *keys);
    } else {
      readRecord(name, *keys);
    }
  }
  end();
  return true;
}

void HBLIterator::readGroups(const KoString& name, const HBLAccess::Names& keys) {
  for (const KoString& key : keys) {
    if (!key.view().starts_with(kGroup)) continue;
    const auto value = database_.getData(database_.domain(), name, key);
    if (!value) {
      onError(name, key);
    } else if (value->view().size() > kGroupValuePrefix.size()) {
      // The view points into a temporary text, so it is good only until this call returns.
      addGroupEntry(value->toLower().view().substr(kGroupValuePrefix.size()));
    }
  }
}

void HBLIterator::readRecord(const KoString& name, const HBLAccess::Names& keys) {
  PNConnectorAppInfo record;
  for (const KoString& key : keys) setField(name, key, record);
  // The fields of such a name have been read, and errors reported, but it gives no record.
  if (name.view().starts_with(kGroupValuePrefix)) return;

  const std::string_view rest = name.view().substr(kNamePrefix.size());
  // A record without a specifier takes the rest of its name, if that has at least two characters.
  if (record.specifier.empty() && rest.size() > 1) record.specifier = rest;
  if (!record.specifier.empty()) addRecord(std::move(record));
}

void HBLIterator::setField(const KoString& name, const KoString& key, Registration& record) {
  const Field* field = std::ranges::find(kFields, key.view(), &Field::key);
  if (field == std::end(kFields)) return;
  if (const auto value = database_.getData(database_.domain(), name, key)) {
    field->set(record, *value);
  } else {
    onError(name, key);
  }
}

void HBLInitLists::begin() {
  for (const KoString& name :
       database_.getSubdomains(kPayloadDomain).value_or(HBLAccess::Names())) {
    const KoString configPath = name.view().starts_with('{') ? findConfigPath(name) : KoString();
    if (configPath.empty()) continue;
    auto code = database_.getData(kPayloadDomain, name, kPayloadCode);
    // The key without a number comes first, then those with 1, 2 and so on, up to the first that
    // cannot be read. With 1 and 3 present but not 2, 3 is never asked for. An empty code is
    // passed over without ending the series.
    for (uint32_t next = 1; code;
         code = database_.getData(kPayloadDomain, name, concat(kPayloadCode, next++))) {
      if (!code->empty()) joins_.push_back({code->toLower(), configPath});
    }
  }
}

KoString HBLInitLists::findConfigPath(const KoString& payload) {
  // The order is the preference: the first value that is there and not empty wins. All three are
  // read before the loop starts.
  for (const auto& path :
       {database_.getPayloadData(payload, kConfigurationPayload, kPayloadConfigPath),
        database_.getData(kPayloadDomain, payload, kPayloadConfigPath),
        database_.getPayloadData(payload, kPlainPayload, kPayloadConfigPath)}) {
    if (path && !path->empty()) return *path;
  }
  return {};
}

void HBLInitLists::addRecord(PNConnectorAppInfo record) {
  if (record.windowClassName.empty())
    record.windowClassName = Parleyn::Specifier(record.specifier).getName();
  if (record.path.empty()) {
    // begin() stored the codes in lower case, so the specifier is lowered to match. If several
    // payloads share a code, the first one listed wins.
    const auto join = std::ranges::find(joins_, concat(kNamePrefix, record.specifier.toLower()),
                                        &PayloadJoin::code);
    if (join != joins_.end()) record.path = pathFromConfigPath(record, join->configPath);
  }
  // A record is of use only if it has a path or redirects to another entry; others are dropped
  // here.
  if (!record.path.empty() || !record.redirectTo.empty()) records_.addUnique(record);
}

// With / as the separator, /a/b.app/c/d/e/f.xml is cut five times, down to /a. The basename b then
// gives /a/b.app, or /a/b.term for a shell tool, unless the record has its own extension. A path
// without any dot is taken as the folder itself. One with too few levels ends up empty and gives
// no path.
KoString HBLInitLists::pathFromConfigPath(const Registration& record, std::string_view configPath) {
  const bool namesFile = configPath.find('.') != std::string_view::npos;
  std::string_view folder = configPath;
  for (int level = 0; namesFile && level < kConfigFileDepth; ++level) {
    const size_t slash = folder.rfind(kPathSeparator);
    folder = slash == std::string_view::npos ? "" : folder.substr(0, slash);
  }
  if (folder.empty() || record.executableBasename.empty()) return {};

  const char* usualExtension = record.isShellTool ? "term" : "app";
  return concat(folder, kPathSeparator, record.executableBasename, '.',
                record.executableExtension.empty() ? usualExtension : record.executableExtension);
}

}  // namespace KtObjects
