/*
 * Reads two stores of the product database, each through its own session: the domains, and the
 * collection that goes by domain 0. The library is loaded at run time and its functions are
 * reached by name through call(), which turns a missing function or session into an error status.
 * The reading methods turn such a status into an empty optional. All this depends on a session
 * pointer being null while its session is not open.
 */
#include "messaging/registry/HBLAccess.h"

#include "messaging/registry/Frameworks.h"
#include "platform/services/productdb/ProductDatabase.h"

// Calls the library's function of that name, with the type that the header gives it.
#define CALL_LIBRARY(function, ...) call<decltype(function)>(library_.get(), #function, __VA_ARGS__)

namespace KtObjects {
namespace {

constexpr char kLibraryName[] = "orvex_gorm.framework";
constexpr uint32_t kCollectionDomain = 0;
constexpr uint32_t kCollectionKind = 4;
constexpr char kCollectionName[] = "OmbrixDataCollectionActingAsADomain";

// The first argument is either a session or the address of an output. Such an address is never
// null, so the test stops only calls without a session. That is also why closing a session that
// was never opened does nothing.
template <typename Function, typename First, typename... Rest>
ProductStatus call(CFBundleRef library, const char* name, First sessionOrOutput, Rest... rest) {
  auto* function = reinterpret_cast<Function*>(ParleynUtils::getFrameworkFunction(library, name));
  if (!function) return kProductUnavailable;
  return sessionOrOutput ? function(sessionOrOutput, rest...) : kProductNoSession;
}

// The list ends with a null pointer. A null list with a good status gives no names, which is not
// the same as a failure.
std::optional<HBLAccess::Names> namesIn(ProductStatus status, ProductList list) {
  if (status != kProductOk) return {};
  HBLAccess::Names names;
  while (list && *list) names.emplace_back(*list++);
  return names;
}

}  // namespace

HBLAccess::HBLAccess(bool master, uint32_t domain) : domain_(domain) {
  if (!master) return;
  library_ = ParleynUtils::loadFramework(kLibraryName);
  // Only the domain session decides whether the database counts as open. Without a collection
  // session, just the reads that need one fail.
  if (CALL_LIBRARY(hblOpenSessionNoCreate, &domainSession_) == kProductOk) {
    openCollection();
  } else {
    domainSession_ = nullptr;
    library_ = {};
  }
}

HBLAccess::~HBLAccess() {
  CALL_LIBRARY(hblCloseSession, domainSession_);
  CALL_LIBRARY(gormCloseSession, collectionSession_);
}

void HBLAccess::openCollection() {
  CALL_LIBRARY(gormCloseSession, collectionSession_);
  // The old session is closed by now, so its pointer must not outlive a failed open, or it would
  // be used and closed again.
  if (CALL_LIBRARY(gormOpenSession, &collectionSession_) != kProductOk)
    collectionSession_ = nullptr;
}

auto HBLAccess::getSubdomains(uint32_t domain) -> std::optional<Names> {
  openCollection();  // anew, or it would go on showing the payloads of the last listing
  ProductList list = nullptr;
  const ProductStatus status =
      domain == kCollectionDomain
          ? CALL_LIBRARY(gormGetCollectionPayloads, collectionSession_, kCollectionKind,
                         kCollectionName, &list)
          : CALL_LIBRARY(hblGetDomainDataSubdomains, domainSession_, domain, &list);
  // Having nothing to list is a proper answer here and gives an empty list, not a failure.
  return status == kProductNothingToList ? Names() : namesIn(status, list);
}

auto HBLAccess::getKeys(uint32_t domain, const KoString& name) -> std::optional<Names> {
  ProductList list = nullptr;
  const ProductStatus status =
      domain == kCollectionDomain
          ? CALL_LIBRARY(gormGetPayloadDataKeys, collectionSession_, name.data(), domain, &list)
          : CALL_LIBRARY(hblGetDomainDataKeys, domainSession_, domain, name.data(), &list);
  return namesIn(status, list);
}

std::optional<KoString> HBLAccess::getData(uint32_t domain, const KoString& name,
                                           const KoString& key) {
  // For the collection, the domain's 0 also serves as the payload number.
  if (domain == kCollectionDomain) return getPayloadData(name, domain, key);
  const char* value = nullptr;
  if (CALL_LIBRARY(hblGetDomainData, domainSession_, domain, name.data(), key.data(), &value) !=
      kProductOk)
    return {};
  return value;
}

std::optional<KoString> HBLAccess::getPayloadData(const KoString& name, uint32_t number,
                                                  const KoString& key) {
  const char* value = nullptr;
  if (CALL_LIBRARY(gormGetPayloadData, collectionSession_, name.data(), number, key.data(),
                   &value) != kProductOk)
    return {};
  return value;
}

auto HBLAccess::getModificationTimes() -> ModificationTimes {
  ModificationTimes times;
  // These two calls need the library but no session. After a failure the output is set to 0,
  // whatever the call left in it.
  if (CALL_LIBRARY(gormGetLastModTime, &times.collection) != kProductOk) times.collection = 0;
  if (CALL_LIBRARY(hblGetLastModTime, &times.domain) != kProductOk) times.domain = 0;
  return times;
}

}  // namespace KtObjects
