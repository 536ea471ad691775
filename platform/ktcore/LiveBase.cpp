#include "platform/ktcore/LiveBase.h"
#include "platform/lifetime/Forever.h"

#include <mutex>

namespace KtCore {
namespace {

// Above the small numbers of the tables, and far below the operators and four-character codes.
constexpr int32_t kFirstRunTimeID = 0x01000000;

struct InternedNames {
  std::mutex mutex;
  std::unordered_map<String, int32_t> ids;
  std::unordered_map<int32_t, const String*> names;
};

// Never destroyed: objects may outlive the library's statics.
InternedNames& internedNames() {
  static lifetime::Forever<InternedNames> instance;
  return *instance;
}

}  // namespace

int32_t LiveBase::getNextID() {
  static std::atomic<int32_t> next = kFirstRunTimeID;
  return next++;
}

int32_t LiveBase::internName(const String& name) {
  InternedNames& table = internedNames();
  std::scoped_lock lock(table.mutex);
  const auto [entry, isNew] = table.ids.try_emplace(name);
  if (isNew) {
    entry->second = getNextID();
    table.names[entry->second] = &entry->first;
  }
  return entry->second;
}

std::optional<String> LiveBase::findInternedName(int32_t id) {
  InternedNames& table = internedNames();
  std::scoped_lock lock(table.mutex);
  const auto found = table.names.find(id);
  if (found == table.names.end()) return std::nullopt;
  return *found->second;
}

void* LiveBase::getAs(int32_t) { return nullptr; }

void LiveBase::invalidate() { valid_ = false; }

Code LiveBase::setError(Code code, int32_t id, Error* errors) {
  if (code == kOk || !errors) return code;

  // A dispatcher and the base that it calls both record the same failure.
  const ErrorInfo* last = errors->empty() ? nullptr : &errors->entries().back();
  if (last && last->code == code && last->member == id) return code;

  errors->push({.code = code, .data = describeMember(id), .member = id});
  return code;
}

void LiveBase::appendRows(std::vector<NamedMember>& members) const {
  if (manager_) members.insert(members.end(), manager_->rows().begin(), manager_->rows().end());
}

String LiveBase::describeMember(int32_t id) {
  const NamedMember* row = findRow(id);
  return row ? row->name : String();
}

}  // namespace KtCore
