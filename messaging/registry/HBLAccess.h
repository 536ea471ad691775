#pragma once

#include <optional>
#include <vector>

#include "platform/corefoundation/CFBundle.h"
#include "support/KoString.h"

struct ProductSession;

namespace KtObjects {

// A connector's hold on the installed-product database. Every read answers nothing when it fails,
// as all do while the database is not open. One thread at a time.
class HBLAccess {
 public:
  using Names = std::vector<KoString>;

  // Seconds since 1970; 0 when unknown.
  struct ModificationTimes {
    uint32_t collection = 0;
    uint32_t domain = 0;
  };

  // Only a master opens the database.
  HBLAccess(bool master, uint32_t domain);
  ~HBLAccess();
  HBLAccess(const HBLAccess&) = delete;
  HBLAccess& operator=(const HBLAccess&) = delete;

  bool isOpen() const { return domainSession_; }
  uint32_t domain() const { return domain_; }

  // Domain 0 stands for the collection store.
  std::optional<Names> getSubdomains(uint32_t domain);
  std::optional<Names> getKeys(uint32_t domain, const KoString& name);
  std::optional<KoString> getData(uint32_t domain, const KoString& name, const KoString& key);
  std::optional<KoString> getPayloadData(const KoString& name, uint32_t number,
                                         const KoString& key);

  ModificationTimes getModificationTimes();

 private:
  void openCollection();

  const uint32_t domain_;
  CFRef<CFBundleRef> library_;
  ProductSession* domainSession_ = nullptr;
  ProductSession* collectionSession_ = nullptr;
};

}  // namespace KtObjects
