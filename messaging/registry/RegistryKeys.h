/*
 * Gives the spelling of the names and keys of stored registrations in one place, so that code
 * which writes a registration and code which reads it agree on every character.
 */
#pragma once

// The names under which registrations are stored.

#include <string_view>

namespace KtObjects::RegistryKey {

// Both group names below begin with this prefix too, so a name that matches it may belong to the
// groups.
constexpr std::string_view kNamePrefix = "/orvex/parleyn/";
constexpr std::string_view kGroupsName = "/orvex/parleyn/groups";
// Ends in a slash where kGroupsName does not, so the plain groups name never matches this prefix.
constexpr std::string_view kGroupValuePrefix = "/orvex/parleyn/groups/";
constexpr std::string_view kGroup = "Group";  // and a number

constexpr std::string_view kSpecifier = "Specifier";
constexpr std::string_view kProductCode = "ProductCode";
constexpr std::string_view kPath = "Path";
constexpr std::string_view kWindowClassName = "WindowClassName";
constexpr std::string_view kDisplayName = "DisplayName";
constexpr std::string_view kBundleIdentifier = "BundleIdentifier";
// The stored text is not the constant's name, here and at kExecutableExtension, so search for both
// when changing either.
constexpr std::string_view kVersion = "ParleynVersion";
constexpr std::string_view kAllowMultipleInstances = "AllowMultipleInstances";
constexpr std::string_view kIsShellTool = "IsShellTool";
constexpr std::string_view kMessageAuthentication = "MessageAuthentication";
constexpr std::string_view kMessageDigest = "MessageDigest";
constexpr std::string_view kSupportsFDTK = "SupportsFDTK";
constexpr std::string_view kExecutableBasename = "ExecutableBasename";
constexpr std::string_view kExecutableExtension = "ExecutableExtensionMac";
constexpr std::string_view kKPJDictionary = "KPJDictionary";
constexpr std::string_view kDeveloperInstallPath = "DeveloperInstallPath";
constexpr std::string_view kRedirectTo = "RedirectTo";

// The keys of a product's payload.
constexpr std::string_view kPayloadCode = "ParleynCode";
constexpr std::string_view kPayloadConfigPath = "KWMConfigPath";

}  // namespace KtObjects::RegistryKey
