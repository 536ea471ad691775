// Which version of an application belongs with which. Later entries go first throughout.

#include <ranges>

#include "messaging/Targets.h"
#include "messaging/registry/GroupEntry.h"
#include "messaging/registry/ParleynConnector.h"

namespace KtObjects {
namespace {

using Specifier = Parleyn::Specifier;

// As in "2.*": any release of that major version.
constexpr std::string_view kAnyMinor = ".*";

// "2.5" gives "2". A version without a dot gives an empty text, and then resolveTarget looks for
// no sibling.
KoString majorVersionOf(const Specifier& specifier) {
  const KoString version = specifier.getVersion();
  const size_t dot = version.view().find('.');
  return dot == std::string_view::npos ? "" : version.view().substr(0, dot);
}

// Whether the sender is that member, or a later release of it.
bool standsFor(const Specifier& sender, const Specifier& member) {
  // A sender whose version number is 0 goes with any release of that name.
  const double version = Specifier::versionNumber(sender.getVersion());
  return member.getName() == sender.getName() &&
         (version == 0 || version >= Specifier::versionNumber(member.getVersion()));
}

// The member named like the target in the first group version that also has a member for the
// sender; failing that, the first of that name at all. An entry that names no group, met before
// any entry of the group, ends the search.
Specifier partnerOf(const Specifier& sender, const Specifier& target, const KoString& group,
                    const std::vector<KoString>& entries) {
  // Take the list g/1.0/app-1.0, g/1.0/tool-1.0, g/2.0/tool-2.0, with app-1.0 looking for tool.
  // The walk from the end first notes tool-2.0. At version 1.0 the candidate starts afresh and
  // becomes tool-1.0, which the entry app-1.0 then returns. Without that last entry the answer
  // would be tool-2.0, kept in first.
  Specifier first, candidate;
  KoString version, currentGroup;
  bool hasSender = false;
  for (const KoString& text : entries | std::views::reverse) {
    const GroupEntry entry(text);
    if (entry.group != group) {
      if (entry.group == currentGroup) break;
      continue;
    }
    // The entries of one group version have to stand together, since a change of version forgets
    // what was found so far, except for first.
    if (entry.version != version) {
      currentGroup = entry.group;
      version = entry.version;
      candidate = {};
      hasSender = false;
    }
    // Sender and partner may come in either order, so whichever is met first is remembered until
    // the other turns up.
    if (standsFor(sender, entry.member)) {
      if (!candidate.empty()) return candidate;
      hasSender = true;
    }
    if (entry.member.getName() != target.getName()) continue;
    if (hasSender) return entry.member;
    if (candidate.empty()) candidate = entry.member;
    if (first.empty()) first = entry.member;
  }
  return first;
}

}  // namespace

KoString ParleynConnector::getGroup(const KoString& specifier, KoString* groupVersion) {
  if (groupVersion) *groupVersion = "";
  const GroupList entries = getGroups();
  const Specifier resolved = entries.empty() ? Specifier() : Specifier(specifier, true);
  if (resolved.empty()) return {};
  const KoString version = resolved.getVersion();
  // An application without a version is looked up as release 1.0.
  const KoString member = concat(resolved.getName(), '-', version.empty() ? "1.0" : version);

  KoString group;
  double best = 0;
  for (const KoString& text : entries | std::views::reverse) {
    const GroupEntry entry(text);
    // The highest group version wins and, among equal ones, the entry nearest the end of the list.
    // As best starts at 0, a group version numbered 0 is never chosen.
    if (entry.member != member || Specifier::versionNumber(entry.version) <= best) continue;
    best = Specifier::versionNumber(entry.version);
    group = entry.group;
    if (groupVersion) *groupVersion = entry.version;
  }
  return group;
}

KoString ParleynConnector::findGroupMember(const KoString& name, const KoString& group,
                                           const KoString& groupVersion) {
  const GroupList entries = getGroups();
  for (const KoString& text : entries | std::views::reverse) {
    const GroupEntry entry(text);
    if (entry.group != group || entry.version != groupVersion || entry.member.getName() != name)
      continue;
    // The first match from the end decides. If it is not installed, the plain name is resolved
    // instead, and no earlier entry is tried.
    return resolveTarget(
        name, isTargetInstalled(Specifier(entry.member, true)) ? entry.member : Specifier());
  }
  return resolveTarget(name, {});
}

KoString ParleynConnector::findInGroup(const KoString& sender, const KoString& target,
                                       const KoString& group) {
  const Specifier from(sender), to(target);
  // Without a usable sender or target there is no partner to look for, and the target is resolved
  // by its own name.
  return resolveTarget(
      target, from.empty() || to.empty() ? Specifier() : partnerOf(from, to, group, getGroups()));
}

// An installed target is returned as it is. Otherwise only a version such as 2.* goes further: its
// last two characters give way to .99, which makes 2.99. A running application of the same name
// and major version 2 is then preferred; failing that, the 2.99 target is returned without a check
// that it is installed.
KoString ParleynConnector::resolveTarget(const KoString& name, const KoString& chosen) {
  Specifier target(chosen.empty() ? name : chosen);
  target.resolve(false);
  if (isTargetInstalled(target)) return target;

  KoString version = target.getVersion();
  if (!version.view().ends_with(kAnyMinor)) return {};
  version.truncate(version.length() - kAnyMinor.size());
  target.setVersion(concat('-', version, ".99"));

  const KoString major = majorVersionOf(target);
  for (int i = 0; !major.empty() && i < getCount(); ++i) {
    const Specifier other(getAt(i));
    const bool isSibling =
        other.getName() == target.getName() && other != target && majorVersionOf(other) == major;
    if (isSibling && isTargetRunning(other)) return other;
  }
  return target;
}

}  // namespace KtObjects
