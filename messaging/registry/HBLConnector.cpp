/*
 * Fills a connector's lists from the product database and tells when they are out of date.
 * enumerate notes the modification times in seen_ and then reads; refresh compares seen_ with the
 * current times and drops the lists on a difference. The database and seen_ are used under the
 * object's lock.
 */
#include "messaging/registry/HBLConnector.h"

#include <algorithm>
#include <utility>

#include "messaging/registry/HBLIterator.h"

namespace KtObjects {
namespace {

// Indexed by kind, so the length of the array also sets the range of known kinds.
constexpr const char* kKindSuffixes[] = {"-installer", "-ombrix", "-tzo", "-wep", "-kwm"};

// A setting.
constexpr std::string_view kWebDomainSuffix = ".orvex.example";

bool isKnownKind(uint32_t kind) { return kind < std::size(kKindSuffixes); }

// A current time of 0 is unknown and leaves seen as it was. With 100 seen, 0 is no change, while
// 120 is one and is remembered.
bool noteChange(uint32_t& seen, uint32_t current) {
  return current != 0 && std::exchange(seen, current) != current;
}

}  // namespace

// An unknown kind reads the default domain, but kind_ keeps the number given, so the connector's
// name gets no suffix for it.
HBLConnector::HBLConnector(const KoString& ownSpecifier, bool master, uint32_t kind)
    : ParleynConnector(ownSpecifier),
      master_(master),
      kind_(kind),
      database_(master, isKnownKind(kind) ? kind : kDefaultKind) {}

// The suffix begins with a dot and needs something before it, so the bare domain does not pass,
// nor does a host whose last letters merely look alike. A host followed by a port fails too.
KoString HBLConnector::addressPath(std::string_view value) {
  constexpr std::string_view kScheme = "https://";
  if (!value.starts_with(kScheme)) return {};
  std::string_view host = value.substr(kScheme.size());
  host = host.substr(0, host.find_first_of("/?#\\"));
  return host.size() > kWebDomainSuffix.size() && host.ends_with(kWebDomainSuffix) ? value : "";
}

KoString HBLConnector::getConnectorName() const {
  if (master_ && kind_ == kDefaultKind) return kName;
  return concat(kName, master_ ? "-master" : "-cache",
                isKnownKind(kind_) ? kKindSuffixes[kind_] : "");
}

bool HBLConnector::enumerate(PNConnectorAppInfoList& records, GroupList& groups) {
  // Before reading, so that an edit in between is noticed later.
  seen_ = database_.getModificationTimes();
  return HBLInitLists(database_, records, groups).run();
}

bool HBLConnector::refresh(bool force) {
  {
    ObjectLock lock(*this);
    if (seen_.collection == 0) return false;
    const HBLAccess::ModificationTimes current = database_.getModificationTimes();
    // Each call also updates its time, so both must run. Joined directly with ||, the second would
    // be skipped after a change in the first.
    const bool collectionChanged = noteChange(seen_.collection, current.collection);
    const bool domainChanged = noteChange(seen_.domain, current.domain);
    if (!collectionChanged && !domainChanged && !force) return false;
    freeList();
  }
  // The lock is released by now, before the base class's refresh is called. Without force, this
  // line is reached only after a change.
  return !force || ParleynConnector::refresh(true);
}

uint64_t HBLConnector::lastModified() {
  ObjectLock lock(*this);
  const HBLAccess::ModificationTimes times = database_.getModificationTimes();
  return std::max(times.collection, times.domain);
}

}  // namespace KtObjects
