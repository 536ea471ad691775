#include "messaging/registry/ParleynConnector.h"

#include <algorithm>
#include <atomic>
#include <ranges>

#include "messaging/Files.h"
#include "messaging/Targets.h"
#include "messaging/launch/Launcher.h"
#include "messaging/registry/GroupEntry.h"
#include "messaging/registry/HBLConnector.h"
#include "messaging/registry/SuiteApplications.h"
#include "platform/services/Processes.h"

namespace KtObjects {
namespace {

using ParleynUtils::kPathSeparator;
using Specifier = Parleyn::Specifier;

constexpr char kDeveloperOverride[] = "DeveloperApp";

// Owned, but not by a type: the message thread may still use it while the process exits.
std::atomic<ParleynConnector*> defaultConnector = nullptr;

// The file's name without its extension; empty for a path without a folder.
KoString nameInPath(std::string_view path) {
  const size_t slash = path.rfind(kPathSeparator);
  if (slash == std::string_view::npos) return {};
  path.remove_prefix(slash + 1);
  return path.substr(0, path.rfind('.'));
}

KoString programToLaunch(std::string_view path) {
  const size_t slash = path.rfind(kPathSeparator);
  const KoString link = concat(path.substr(0, slash == std::string_view::npos ? slash : slash + 1),
                               kDeveloperOverride);
  return ParleynUtils::pathExists(link) ? ParleynUtils::resolveAlias(link) : KoString(path);
}

template <typename Value>
Value fieldOf(const std::optional<PNConnectorAppInfo>& record, Value Registration::*field,
              Value otherwise = {}) {
  return record ? (*record).*field : otherwise;
}

}  // namespace

std::unique_ptr<ParleynConnector> ParleynConnector::create(const KoString& ownSpecifier,
                                                           std::string_view name) {
  if (!name.empty() && name != "default" && name != HBLConnector::kName) return nullptr;
  auto connector = std::make_unique<HBLConnector>(ownSpecifier, true, HBLConnector::kDefaultKind);
  return connector->isValid() ? std::move(connector) : nullptr;
}

bool ParleynConnector::createDefault(const KoString& ownSpecifier) {
  if (!defaultConnector) defaultConnector = create(ownSpecifier, "default").release();
  return true;
}

ParleynConnector* ParleynConnector::getDefault() { return defaultConnector; }

void ParleynConnector::deleteDefault() { delete defaultConnector.exchange(nullptr); }

auto ParleynConnector::currentLists() const -> std::shared_ptr<Lists> {
  ObjectLock lock(*this);
  return lists_;
}

auto ParleynConnector::readLists() -> std::shared_ptr<Lists> {
  ObjectLock lock(*this);
  if (!lists_) {
    lists_ = std::make_shared<Lists>();
    lists_->loaded = enumerate(lists_->records, lists_->groups);
  }
  return lists_;
}

std::shared_ptr<PNConnectorAppInfoList> ParleynConnector::ensureList() {
  const std::shared_ptr<Lists> lists = readLists();
  return {lists, lists->loaded ? &lists->records : nullptr};
}

void ParleynConnector::freeList() {
  ObjectLock lock(*this);
  lists_.reset();
}

std::optional<PNConnectorAppInfo> ParleynConnector::lookup(const KoString& specifier) {
  const auto records = ensureList();
  return records && !specifier.empty() ? records->lookup(specifier) : std::nullopt;
}

int ParleynConnector::getCount() {
  const auto records = ensureList();
  return records ? records->count() : 0;
}

KoString ParleynConnector::getAt(int index) {
  if (index == kOwnApplication) return ownSpecifier_;
  const auto records = ensureList();
  return records ? records->getSpecifierAt(index) : KoString();
}

KoString ParleynConnector::getPath(const KoString& specifier) {
  Specifier application(specifier);
  application.setSubTarget("");
  return fieldOf(lookup(application), &Registration::path);
}

KoString ParleynConnector::getDisplayName(const KoString& name, const KoString& version,
                                          const KoString& locale) {
  KoString text = name;
  if (!version.empty()) text += concat('-', version);
  if (!locale.empty()) text += concat('-', locale);
  const auto record = lookup(Specifier(text, true));
  if (!record) return {};
  return record->displayName.empty() ? nameInPath(record->path) : record->displayName;
}

KoString ParleynConnector::getBundleIdentifier(const KoString& specifier) {
  return fieldOf(lookup(specifier), &Registration::bundleIdentifier);
}

KoString ParleynConnector::getExecutableBasename(const KoString& specifier) {
  return fieldOf(lookup(specifier), &Registration::executableBasename);
}

KoString ParleynConnector::getExecutableExtension(const KoString& specifier) {
  return fieldOf(lookup(specifier), &Registration::executableExtension);
}

KoString ParleynConnector::getKPJDictionary(const KoString& specifier) {
  const auto record = lookup(specifier);
  return record && record->kpjDictionary.empty() ? "none"
                                                 : fieldOf(record, &Registration::kpjDictionary);
}

KoString ParleynConnector::getDeveloperInstallPath(const KoString& specifier) {
  return fieldOf(lookup(specifier), &Registration::developerInstallPath);
}

KoString ParleynConnector::getRedirectTo(const KoString& specifier) {
  return fieldOf(lookup(specifier), &Registration::redirectTo);
}

bool ParleynConnector::supportsFDTK(const KoString& specifier) {
  const Specifier resolved(specifier, true);
  return isTargetInstalled(resolved) && fieldOf(lookup(resolved), &Registration::supportsFDTK);
}

bool ParleynConnector::isShellTool(const KoString& specifier) {
  return fieldOf(lookup(specifier), &Registration::isShellTool);
}

bool ParleynConnector::messageAuthentication(const KoString& specifier) {
  return fieldOf(lookup(specifier), &Registration::messageAuthentication, true);
}

bool ParleynConnector::messageDigest(const KoString& specifier) {
  return fieldOf(lookup(specifier), &Registration::messageDigest, true);
}

int32_t ParleynConnector::getProcessID(const KoString& specifier) {
  const auto records = ensureList();
  return records ? records->getProcessID(specifier) : 0;
}

bool ParleynConnector::setProcessID(const KoString& specifier, int32_t pid) {
  const auto records = ensureList();
  return records && records->setProcessID(specifier, pid);
}

bool ParleynConnector::launch(const KoString& specifier, const KoString& parameters, bool toFront) {
  auto record = lookup(specifier);
  if (!record || record->path.empty()) return false;
  if (!launchApplication(specifier, programToLaunch(record->path), parameters, !toFront,
                         &record->processID))
    return false;

  // An instance gets a record of its own, to keep its process id.
  if (setProcessID(specifier, record->processID) || Specifier(specifier).getInstance().empty())
    return true;
  record->specifier = specifier;
  if (const auto records = ensureList()) records->addUnique(*record);
  return true;
}

void ParleynConnector::bringToFront(const KoString& specifier) {
  const auto record = lookup(Specifier(specifier, true));
  if (const pid_t pid = record ? FindProcessOfExecutable(record->path.data()) : 0)
    SetFrontProcess(pid);
}

bool ParleynConnector::discoverRunning() {
  bool found = false;
  for (const char* text : kSuiteApplications) {
    Specifier application(text);
    if (application.getLocale() != currentLocale()) application.setLocale(currentLocale());
    if (isTargetInstalled(application) || !isTargetRunning(application)) continue;
    registerInstance(application, "(running)");
    found = true;
  }
  return found;
}

bool ParleynConnector::unregisterAll() {
  const std::shared_ptr<Lists> lists = readLists();
  if (!lists->loaded) return false;

  bool succeeded = true;
  const std::vector<PNConnectorAppInfo> records = lists->records.getAll();
  for (const PNConnectorAppInfo& record : records | std::views::reverse)
    succeeded &= unregisterInstance(record.specifier);
  for (const KoString& text : lists->groups) {
    const GroupEntry entry(text);
    succeeded &= entry.isValid && removeGroupEntry(entry.member, entry.group, entry.version);
  }
  freeList();
  return succeeded;
}

bool ParleynConnector::refresh(bool force) {
  unregisterAll();
  return isValid() && (!force || discoverRunning());
}

bool ParleynConnector::merge(ParleynConnector& other) {
  if (!isValid() || other.getConnectorName() == getConnectorName()) return false;
  const std::shared_ptr<Lists> theirs = other.readLists();
  if (!theirs->loaded) return false;

  bool succeeded = true;
  for (const PNConnectorAppInfo& record : theirs->records.getAll())
    succeeded &= has(record.specifier) || addMerged(record);
  for (const KoString& text : theirs->groups) {
    const GroupEntry entry(text);
    succeeded &= entry.isValid && addGroupEntry(entry.member, entry.group, entry.version);
  }
  return succeeded;
}

bool ParleynConnector::addMerged(PNConnectorAppInfo record) {
  const auto records = ensureList();
  if (record.specifier.empty() || record.path.empty() || !records) return false;
  if (const auto existing = records->lookup(record.specifier)) {
    if (existing->path == record.path || !unregisterInstance(record.specifier)) return false;
  }
  if (record.displayName.empty()) record.displayName = nameInPath(record.path);
  if (!storeRecord(record)) return false;
  if (!records->addUnique(record)) freeList();
  return true;
}

bool ParleynConnector::equals(const ParleynConnector& other) const { return matches(other, true); }

bool ParleynConnector::validate(const ParleynConnector& other) const {
  return matches(other, false);
}

// Whether all of the longer lists is found in the shorter.
bool ParleynConnector::matches(const ParleynConnector& other, bool sameCounts) const {
  const std::shared_ptr<const Lists> mine = currentLists();
  const std::shared_ptr<const Lists> theirs = other.currentLists();
  if (!mine || !theirs || !theirs->loaded || ownSpecifier_ != other.ownSpecifier_) return false;

  const GroupList* moreGroups = &mine->groups;
  const GroupList* fewerGroups = &theirs->groups;
  const PNConnectorAppInfoList* more = &mine->records;
  const PNConnectorAppInfoList* fewer = &theirs->records;
  if (sameCounts && (moreGroups->size() != fewerGroups->size() || more->count() != fewer->count()))
    return false;
  if (moreGroups->size() < fewerGroups->size()) std::swap(moreGroups, fewerGroups);
  if (more->count() < fewer->count()) std::swap(more, fewer);

  const auto hasGroup = [&](const KoString& entry) {
    return std::ranges::count(*fewerGroups, entry) > 0;
  };
  const auto hasRecord = [&](const Registration& record) {
    return fewer->lookup(record.specifier) == record;
  };
  return std::ranges::all_of(*moreGroups, hasGroup) &&
         std::ranges::all_of(more->getAll(), hasRecord);
}

}  // namespace KtObjects
