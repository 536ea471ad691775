// Application names as peers and scripts write them, and the group entries of the installed-product
// database, which hold one.

#include "FuzzInput.h"
#include "messaging/Specifier.h"
#include "messaging/registry/GroupEntry.h"

using KtObjects::KoString;
using Specifier = KtObjects::Parleyn::Specifier;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = Fuzz::textOf(data, size);
  Specifier specifier{KoString(text)};
  Fuzz::require(specifier.length() <= Specifier::kLongestText, "a specifier is too long");

  const KoString parts[] = {specifier.getName(), specifier.getInstance(), specifier.getVersion(),
                            specifier.getLocale(), specifier.getSubTarget()};
  Specifier::versionNumber(parts[2]);

  // Parts put back in must come out as they went in.
  Specifier changed = specifier;
  changed.setInstance(parts[1]);
  changed.setSubTarget(parts[4]);
  Fuzz::require(changed.getName() == parts[0] && changed.getVersion() == parts[2],
                "putting parts back changes others");
  changed.setInstance(text.substr(0, text.size() / 2));
  changed.setSubTarget(text.substr(text.size() / 2));
  changed.getName();
  changed.getLocale();

  KtObjects::GroupEntry entry(text);
  entry.member.getVersion();
  return 0;
}
