#include "platform/services/productdb/ProductDatabase.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <ranges>

#include "platform/services/productdb/ProductFiles.h"

using productdb::Section;

struct ProductSession {
  ProductStatus listNames(const std::string& folder, ProductList* names) {
    folders_.clear();
    lists_.clear();
    const std::list<Section>& sections = sectionsIn(folder);
    *names = keepList(sections, &Section::name);
    return sections.empty() ? kProductNothingToList : kProductOk;
  }

  ProductStatus listKeys(const std::string& folder, const char* name, ProductList* keys) {
    const Section* section = find(folder, name);
    if (!section) return kProductNotFound;
    *keys = keepList(section->entries, &Section::Entry::key);
    return kProductOk;
  }

  // Of a key that is repeated, the last value counts.
  ProductStatus getValue(const std::string& folder, const char* name, const char* key,
                         const char** value) {
    const Section* section = find(folder, name);
    if (!section) return kProductNotFound;
    const auto newestFirst = section->entries | std::views::reverse;
    const auto entry = std::ranges::find(newestFirst, key, &Section::Entry::key);
    if (entry == newestFirst.end() || !entry->value) return kProductNotFound;
    *value = entry->value->c_str();
    return kProductOk;
  }

 private:
  const std::list<Section>& sectionsIn(const std::string& folder) {
    const auto [entry, isNew] = folders_.try_emplace(folder);
    if (isNew) entry->second = productdb::readSections(folder);
    return entry->second;
  }

  const Section* find(const std::string& folder, const char* name) {
    const std::list<Section>& sections = sectionsIn(folder);
    const auto section = std::ranges::find(sections, name, &Section::name);
    return section == sections.end() ? nullptr : &*section;
  }

  template <typename Items, typename Item>
  ProductList keepList(const Items& items, std::string Item::*text) {
    std::vector<const char*>& list = lists_.emplace_back();
    for (const Item& item : items) list.push_back((item.*text).c_str());
    list.push_back(nullptr);
    return list.data();
  }

  std::map<std::string, std::list<Section>> folders_;
  std::list<std::vector<const char*>> lists_;
};

namespace {

// The domain in which applications register has the top folder.
constexpr uint32_t kUsualDomain = 1;

std::string domainFolder(uint32_t domain) {
  return domain == kUsualDomain ? "" : "domain-" + std::to_string(domain);
}

std::string payloadFolder(uint32_t number) { return "payloads-" + std::to_string(number); }

ProductStatus open(ProductSession** session) {
  *session = new ProductSession;
  return kProductOk;
}

ProductStatus close(ProductSession* session) {
  delete session;
  return kProductOk;
}

// When this process first saw the files as they are.
ProductStatus lastChange(uint32_t* time) {
  static std::mutex mutex;
  static size_t seen = 0;
  static uint32_t since = 0;

  std::lock_guard lock(mutex);
  const size_t state = std::hash<std::string>()(productdb::fingerprint());
  if (since == 0 || state != seen) since = std::max<uint32_t>(since + 1, std::time(nullptr));
  seen = state;
  *time = since;
  return kProductOk;
}

}  // namespace

ProductStatus hblOpenSessionNoCreate(ProductSession** session) { return open(session); }
ProductStatus hblCloseSession(ProductSession* session) { return close(session); }
ProductStatus hblGetLastModTime(uint32_t* time) { return lastChange(time); }

ProductStatus hblGetDomainDataSubdomains(ProductSession* session, uint32_t domain,
                                         ProductList* names) {
  return session->listNames(domainFolder(domain), names);
}

ProductStatus hblGetDomainDataKeys(ProductSession* session, uint32_t domain, const char* name,
                                   ProductList* keys) {
  return session->listKeys(domainFolder(domain), name, keys);
}

ProductStatus hblGetDomainData(ProductSession* session, uint32_t domain, const char* name,
                               const char* key, const char** value) {
  return session->getValue(domainFolder(domain), name, key, value);
}

ProductStatus gormOpenSession(ProductSession** session) { return open(session); }
ProductStatus gormCloseSession(ProductSession* session) { return close(session); }
ProductStatus gormGetLastModTime(uint32_t* time) { return lastChange(time); }

ProductStatus gormGetCollectionPayloads(ProductSession* session, uint32_t, const char*,
                                        ProductList* names) {
  return session->listNames(payloadFolder(0), names);
}

ProductStatus gormGetPayloadDataKeys(ProductSession* session, const char* name, uint32_t number,
                                     ProductList* keys) {
  return session->listKeys(payloadFolder(number), name, keys);
}

ProductStatus gormGetPayloadData(ProductSession* session, const char* name, uint32_t number,
                                 const char* key, const char** value) {
  return session->getValue(payloadFolder(number), name, key, value);
}
