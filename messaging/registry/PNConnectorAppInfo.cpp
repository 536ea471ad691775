#include "messaging/registry/PNConnectorAppInfo.h"

#include <algorithm>

#include "messaging/Specifier.h"

namespace KtObjects {

int PNConnectorAppInfoList::count() const {
  ObjectLock lock(*this);
  return records_.size();
}

std::vector<PNConnectorAppInfo> PNConnectorAppInfoList::getAll() const {
  ObjectLock lock(*this);
  return records_;
}

KoString PNConnectorAppInfoList::getSpecifierAt(int index) const {
  ObjectLock lock(*this);
  return index >= 0 && index < count() ? records_[index].specifier : KoString();
}

const PNConnectorAppInfo* PNConnectorAppInfoList::find(const KoString& specifier) const {
  auto record = std::ranges::find(records_, specifier, &Registration::specifier);
  if (record == records_.end()) {
    Parleyn::Specifier shortened(specifier);
    shortened.setInstance("");
    record = std::ranges::find(records_, KoString(shortened), &Registration::specifier);
  }
  return record == records_.end() ? nullptr : &*record;
}

std::optional<PNConnectorAppInfo> PNConnectorAppInfoList::lookup(const KoString& specifier) const {
  ObjectLock lock(*this);
  const PNConnectorAppInfo* record = find(specifier);
  return record ? std::optional(*record) : std::nullopt;
}

bool PNConnectorAppInfoList::containsEqual(const Registration& record) const {
  ObjectLock lock(*this);
  return std::ranges::any_of(records_,
                             [&](const Registration& stored) { return stored == record; });
}

bool PNConnectorAppInfoList::addUnique(const PNConnectorAppInfo& record) {
  ObjectLock lock(*this);
  if (containsEqual(record)) return false;
  records_.push_back(record);
  return true;
}

void PNConnectorAppInfoList::clear() {
  ObjectLock lock(*this);
  records_.clear();
}

bool PNConnectorAppInfoList::setProcessID(const KoString& specifier, int32_t pid) {
  ObjectLock lock(*this);
  const auto record = std::ranges::find(records_, specifier, &Registration::specifier);
  if (record == records_.end()) return false;
  record->processID = pid;
  return true;
}

int32_t PNConnectorAppInfoList::getProcessID(const KoString& specifier) const {
  ObjectLock lock(*this);
  const auto record = std::ranges::find(records_, specifier, &Registration::specifier);
  return record == records_.end() ? 0 : record->processID;
}

KoString PNConnectorAppInfoList::resolveRedirect(const PNConnectorAppInfo& record) const {
  KoString path;
  const PNConnectorAppInfo* link = &record;
  for (size_t steps = 0; steps < records_.size(); ++steps) {
    link = link->redirectTo.empty() ? nullptr : find(link->redirectTo);
    if (!link) return path;
    if (!link->path.empty()) path = link->path;
  }
  return {};
}

void PNConnectorAppInfoList::resolveRedirects() {
  ObjectLock lock(*this);
  for (PNConnectorAppInfo& record : records_) {
    if (KoString path = resolveRedirect(record); !path.empty()) record.path = std::move(path);
  }
}

}  // namespace KtObjects
