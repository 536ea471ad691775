#pragma once

#include "messaging/registry/HBLAccess.h"
#include "messaging/registry/PNConnectorAppInfo.h"

namespace KtObjects {

// Walks the registrations of the database's domain.
class HBLIterator : public KoHeap {
 public:
  explicit HBLIterator(HBLAccess& database) : database_(database) {}

  // False when the names, or the keys of a name, cannot be read. A known key whose value cannot be
  // read is reported to `onError`, and the walk goes on.
  bool run();

 protected:
  virtual void begin() = 0;
  virtual void addRecord(PNConnectorAppInfo record) = 0;
  virtual void addGroupEntry(const KoString& entry) = 0;
  virtual void onError(const KoString& /*name*/, const KoString& /*key*/) {}
  virtual void end() = 0;

  HBLAccess& database_;

 private:
  void readGroups(const KoString& name, const HBLAccess::Names& keys);
  void readRecord(const KoString& name, const HBLAccess::Names& keys);
  void setField(const KoString& name, const KoString& key, Registration& record);
};

// Fills a connector's lists. A record without a path gets one from its product's payload, if any.
class HBLInitLists final : public HBLIterator {
 public:
  HBLInitLists(HBLAccess& database, PNConnectorAppInfoList& records, std::vector<KoString>& groups)
      : HBLIterator(database), records_(records), groups_(groups) {}

  // The program of a product whose configuration file lies five levels below the program's folder.
  static KoString pathFromConfigPath(const Registration& record, std::string_view configPath);

 private:
  // Ties a registration's name to a product.
  struct PayloadJoin {
    KoString code;
    KoString configPath;
  };

  void begin() override;
  void addRecord(PNConnectorAppInfo record) override;
  void addGroupEntry(const KoString& entry) override { groups_.push_back(entry); }
  // What was read before a damaged registration is dropped; what follows it still counts.
  void onError(const KoString&, const KoString&) override { records_.clear(); }
  void end() override { records_.resolveRedirects(); }

  KoString findConfigPath(const KoString& payload);

  PNConnectorAppInfoList& records_;
  std::vector<KoString>& groups_;
  std::vector<PayloadJoin> joins_;
};

}  // namespace KtObjects
