// The document from which an installer makes a registration.

#include "messaging/Specifier.h"
#include "messaging/registry/ParleynConnector.h"
#include "messaging/registry/RegistryKeys.h"
#include "messaging/registry/SuiteApplications.h"

namespace KtObjects {
namespace {

using namespace RegistryKey;

// A setting: the group and version of the suite that is written when no groups are registered.
constexpr char kBuiltInGroup[] = "tn/3/";

KoString escaped(std::string_view text) {
  KoString xml;
  for (char c : text) {
    switch (c) {
      case '&': xml += "&amp;"; break;
      case '<': xml += "&lt;"; break;
      case '>': xml += "&gt;"; break;
      case '"': xml += "&quot;"; break;
      default: xml += c;
    }
  }
  return xml;
}

KoString dataLine(std::string_view key, std::string_view value) {
  return concat("\t\t<Data key=\"", key, "\">", escaped(value), "</Data>\n");
}

KoString settingsBlock(std::string_view name, const KoString& lines) {
  return concat("\t<Other orvexCode=\"", escaped(name), "\">\n", lines, "\t</Other>\n");
}

KoString document(const KoString& blocks) {
  return concat("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n", blocks,
                "</Configuration>\n");
}

KoString groupLines(std::vector<KoString> entries) {
  for (KoString& entry : entries) {
    Parleyn::Specifier parsed(entry);
    parsed.setLocale("");
    parsed.setInstance("");
    entry = parsed;
  }
  if (entries.empty()) {
    for (const char* member : kSuiteApplications) entries.push_back(concat(kBuiltInGroup, member));
  }

  KoString lines;
  for (uint32_t index = 0; const KoString& entry : entries) {
    const char* padding = index < 10 ? "00" : index < 100 ? "0" : "";
    lines += dataLine(concat(kGroup, padding, index++), concat(kGroupValuePrefix, entry));
  }
  return lines;
}

// Only what differs from the defaults.
KoString applicationLines(const Registration& record) {
  KoString lines = dataLine(kSpecifier, record.specifier);
  const auto write = [&lines](std::string_view key, std::string_view value, bool wanted = true) {
    if (wanted && !value.empty()) lines += dataLine(key, value);
  };
  write(kWindowClassName, record.windowClassName);
  write(kBundleIdentifier, record.bundleIdentifier);
  write(kDisplayName, record.displayName);
  write(kVersion, concat(record.version), record.version != 1);
  write(kAllowMultipleInstances, "true", record.allowMultipleInstances);
  write(kIsShellTool, "true", record.isShellTool);
  write(kMessageAuthentication, "false", !record.messageAuthentication);
  write(kMessageDigest, "false", !record.messageDigest);
  write(kSupportsFDTK, "true", record.supportsFDTK);
  write(kExecutableBasename, record.executableBasename);
  write(kExecutableExtension, record.executableExtension, !record.executableBasename.empty());
  write(kKPJDictionary, record.kpjDictionary, record.kpjDictionary != "none");
  write(kDeveloperInstallPath, record.developerInstallPath);
  write(kRedirectTo, record.redirectTo);
  return lines;
}

}  // namespace

KoString ParleynConnector::writeRegistrationXML(const KoString& specifier) {
  if (specifier == "groups") return document(settingsBlock(kGroupsName, groupLines(getGroups())));

  const auto record = lookup(specifier);
  if (!record) return {};
  const KoString name = concat(kNamePrefix, record->specifier);
  return document(concat("\t<Payload>\n", dataLine(kPayloadCode, name), "\t</Payload>\n\n",
                         settingsBlock(name, applicationLines(*record))));
}

}  // namespace KtObjects
