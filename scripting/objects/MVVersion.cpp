// One stored version of a file.

#include "scripting/model/binding/Members.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

std::optional<QFileSpec> downloadedSpec(const QVersion& version) {
  QFileSpec spec;
  if (!version.GetDownloadedSpec(spec)) return std::nullopt;
  return spec;
}

}  // namespace

const PropertyTable gVersionProperties = {
    {.constructor = "MVVersion"},
    {
        isValidProperty(),
        property(1, "version", &QVersion::GetVersion),
        property(2, "isHeadVersion", &QVersion::IsHeadVersion),
        property(3, "comment", &QVersion::GetComment),
        property(4, "userId", &QVersion::GetUserId),
        property(5, "userName", &QVersion::GetUserName),
        property(6, "userDisplayName", &QVersion::GetUserDisplayName),
        property(7, "downloadedSpec", downloadedSpec),
        property(8, "versionMetadata", &QVersion::GetVersionMetadata),
    }};

}  // namespace MVScripting
