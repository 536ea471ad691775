#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/ktcore/LivePropertyManager.h"
#include "platform/ktcore/Variant.h"

namespace KtCore {

// The properties that were added to one live object at run time, with their values.
//
// A class object is shared by all engines, so each sees only what it added itself, in front of
// what was added while no engine was current.
class DynamicProperties {
 public:
  void keepPerEngine() { isPerEngine_ = true; }

  const NamedMember* find(const String& name) const;
  const NamedMember* find(int32_t id) const;
  void appendRows(std::vector<NamedMember>& members) const;

  void define(const String& name, int32_t id, MemberKind kind);

  // False when there is no such property.
  bool get(int32_t id, Variant& result) const;
  bool put(int32_t id, const Variant& value);
  bool remove(int32_t id);

 private:
  using Owner = const KtScript::Engine*;

  struct Table {
    LivePropertyManager rows;
    std::unordered_map<int32_t, Variant> values;
  };

  Owner currentOwner() const;

  template <class Key>
  const Table* findTable(const Key& key) const;

  std::map<Owner, Table> tables_;
  bool isPerEngine_ = false;
};

}  // namespace KtCore
