#pragma once

#include "messaging/registry/HBLAccess.h"
#include "messaging/registry/ParleynConnector.h"

namespace KtObjects {

// The connector that reads the installed-product database. It never writes to it.
class HBLConnector final : public ParleynConnector {
 public:
  static constexpr char kName[] = "HBL";
  static constexpr uint32_t kDefaultKind = 1;

  // `kind`, from 0 to 4, is the domain to read.
  HBLConnector(const KoString& ownSpecifier, bool master, uint32_t kind);

  // `value` itself if it is a web address within the maker's domain, else empty.
  static KoString addressPath(std::string_view value);

  KoString getConnectorName() const override;
  bool has(const KoString& specifier) override { return !isValid() || lookup(specifier); }
  bool addGroupEntry(const KoString&, const KoString&, const KoString&) override { return false; }
  bool removeGroupEntry(const KoString&, const KoString&, const KoString&) override {
    return false;
  }

  // Drops the lists when the database has changed, and answers whether it did.
  bool refresh(bool force) EXCLUDES(this) override;
  uint64_t lastModified() override;

 private:
  bool enumerate(PNConnectorAppInfoList& records, GroupList& groups) REQUIRES(this) override;
  bool storeRecord(const PNConnectorAppInfo&) override { return true; }

  const bool master_;
  const uint32_t kind_;
  HBLAccess database_ GUARDED_BY(this);
  HBLAccess::ModificationTimes seen_ GUARDED_BY(this);
};

}  // namespace KtObjects
