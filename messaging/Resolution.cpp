// Completing a specifier from the list of registered applications.

#include <vector>

#include "messaging/ReentryGuard.h"
#include "messaging/Targets.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/registry/ParleynConnector.h"

namespace KtObjects {
namespace {

using Specifier = Parleyn::Specifier;

// Versions from here on are development builds, which must be asked for by number.
constexpr double kFirstHiddenVersion = 99;

double versionOf(const Specifier& specifier) {
  return Specifier::versionNumber(specifier.getVersion());
}

std::vector<Specifier> targetsNamed(std::string_view name, bool resolving) {
  std::vector<Specifier> targets;
  for (int i = 0; i < Parleyn::getTargetCount(); ++i) {
    Specifier target(Parleyn::getTargetAt(i));
    if (target.getName().view() != name) continue;
    if (resolving) target.resolve(true);
    targets.push_back(std::move(target));
  }
  return targets;
}

bool suitsLocale(const Specifier& target, const KoString& wanted) {
  const KoString locale = target.getLocale();
  return locale.empty() || locale == (wanted.empty() ? currentLocale() : wanted);
}

// `target` with the instance and the sub-target that `asked` names.
Specifier narrowed(Specifier target, const Specifier& asked) {
  if (const KoString instance = asked.getInstance(); !instance.empty())
    target.setInstance(instance);
  if (const KoString sub = asked.getSubTarget(); !sub.empty()) target.setSubTarget(sub);
  return target;
}

// The connector resolves the own specifier to find its group, which would lead here again.
Specifier memberOfOwnGroup(const KoString& name) {
  thread_local bool inside = false;
  const ReentryGuard guard(inside);
  const ParleynContext* context = ParleynContext::current();
  ParleynConnector* connector = context ? context->getConnector() : nullptr;
  if (guard.reentered() || !connector) return {};

  const KoString own = context->getOwnSpecifier();
  const KoString group = own.empty() ? KoString() : connector->getGroup(own);
  return group.empty() ? Specifier() : Specifier(connector->findInGroup(own, name, group));
}

Specifier firstRunning(const Specifier& asked) {
  for (const Specifier& target : targetsNamed(asked.getName(), false)) {
    if (isTargetRunning(narrowed(target, asked))) return target;
  }
  return {};
}

// An entry counts only when no earlier one has a higher version, so the list's order matters.
Specifier latestInstalled(const Specifier& asked) {
  Specifier local, foreign;
  double best = 0;
  for (const Specifier& target : targetsNamed(asked.getName(), false)) {
    if (versionOf(target) < best || versionOf(target) >= kFirstHiddenVersion) continue;
    best = versionOf(target);
    (target.getLocale() == currentLocale() ? local : foreign) = target;
  }
  return local.empty() ? foreign : local;
}

Specifier installedInVersion(const Specifier& asked) {
  Specifier foreign;
  for (const Specifier& target : targetsNamed(asked.getName(), false)) {
    if (versionOf(target) != versionOf(asked)) continue;
    if (suitsLocale(target, {})) return target;
    foreign = target;
  }
  return foreign;
}

// Empty when there is nothing better than `asked`.
Specifier bestTarget(const Specifier& asked, bool useGroup) {
  const bool hasVersion = !asked.getVersion().empty();
  if (!hasVersion && !asked.getName().empty()) {
    const Specifier member = useGroup ? memberOfOwnGroup(asked.getName()) : Specifier();
    if (!member.empty() && member != asked) return member;
    if (Specifier running = firstRunning(asked); !running.empty()) return running;
  }
  if (!asked.getLocale().empty()) return {};
  // A registration may name one instance of an application. Choosing an installation completes
  // version and locale only: an instance is a process of its own, so it stays the one asked for.
  Specifier installed = hasVersion ? installedInVersion(asked) : latestInstalled(asked);
  if (!installed.empty()) installed.setInstance(asked.getInstance());
  return installed;
}

}  // namespace

void Specifier::resolve(bool useGroup) {
  KoString::operator=(toLower());
  if (Parleyn::getTargetCount() == 0) return;
  if (const Specifier target = bestTarget(*this, useGroup); !target.empty())
    *this = narrowed(target, *this);
}

bool findLocale(std::string_view name, std::string_view version, KoString& locale) {
  for (const Specifier& target : targetsNamed(name, true)) {
    if (target.getVersion().view() != version || !suitsLocale(target, locale)) continue;
    locale = target.getLocale();
    return true;
  }
  locale = "";
  return false;
}

bool findVersion(std::string_view name, KoString& locale, KoString& version) {
  const double wanted = Specifier::versionNumber(version);
  Specifier best;
  for (const Specifier& target : targetsNamed(name, true)) {
    if (!suitsLocale(target, locale)) continue;
    const double number = versionOf(target);
    if (number == wanted || (number > versionOf(best) && number <= -wanted)) best = target;
    if (number == wanted) break;
  }
  version = best.getVersion();
  if (best.empty()) return false;
  locale = best.getLocale();
  return true;
}

}  // namespace KtObjects
