#pragma once

#include <cstdint>
#include <list>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/ktcore/String.h"

namespace KtCore {

enum class MemberKind {
  kNone = 0,
  kReadOnly = 1,
  kReadWrite = 2,
  kMethod = 5,
};

// The row of a class's `==`; `call` gets the other operand and whether it stood on the left.
inline constexpr int32_t kEqualsOperatorID = 0x1FF10112;
inline constexpr int32_t kConstructorID = 'ctor';

// One row of a class's property table. A row with an empty name is served by id only. Several rows
// may share an id (a second name) or a name and id (argument forms); the first one counts.
// The signature documents the member: it never checks or converts anything.
struct LivePropertyInfo {
  const char* name;
  int32_t id;
  MemberKind kind;
  const char* signature = "";
};

// What a name stands for.
struct Member {
  int32_t id = 0;
  MemberKind kind = MemberKind::kNone;
};

struct NamedMember {
  String name;
  int32_t id = 0;
  MemberKind kind = MemberKind::kNone;
  String signature = {};
};

// Whether for-in lists a property of this name.
inline bool isEnumerable(const String& name) { return !name.empty() && name[0] != u'.'; }

// Finds members by name and by id. Building one indexes its table, so a class shares a single
// static manager among its objects, unless they add rows at run time.
class LivePropertyManager {
 public:
  LivePropertyManager() = default;
  explicit LivePropertyManager(std::span<const LivePropertyInfo> table);
  LivePropertyManager(const LivePropertyManager&) = delete;
  LivePropertyManager& operator=(const LivePropertyManager&) = delete;

  // Null when there is no such row. The pointer is good until the rows change.
  const NamedMember* find(const String& name) const;
  const NamedMember* find(int32_t id) const;

  // In table order.
  const std::list<NamedMember>& rows() const { return rows_; }

  // Adds a row, or binds a known name anew.
  void registerProperty(const String& name, int32_t id, MemberKind kind,
                        const String& signature = {});
  void unregisterProperty(const String& name);

 private:
  using Row = std::list<NamedMember>::iterator;

  void append(NamedMember row);

  std::list<NamedMember> rows_;
  std::unordered_map<String, Row> byName_;
  std::unordered_map<int32_t, std::vector<Row>> byID_;
};

}  // namespace KtCore
