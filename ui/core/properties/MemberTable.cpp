#include "ui/core/properties/MemberTable.h"

#include <algorithm>
#include <string_view>

#include "ui/core/RuntimeError.h"

namespace Wexel {
namespace {

std::vector<LivePropertyInfo> rowsOf(const std::vector<ElementMember>& members) {
  std::vector<LivePropertyInfo> rows;
  for (const ElementMember& member : members) rows.push_back(member.info);
  return rows;
}

std::vector<ElementMember> mergeByName(const std::vector<ElementMember>& members,
                                       std::initializer_list<ElementMember> additions) {
  const auto nameOf = [](const ElementMember& member) {
    return std::string_view(member.info.name);
  };
  std::vector<ElementMember> merged;
  std::ranges::merge(members, additions, std::back_inserter(merged), {}, nameOf, nameOf);
  return merged;
}

}  // namespace

Variant asCount(const Variant& value) {
  Variant number = value.getDouble();
  if (!number.isUnsignedInteger() || !number.isFinite()) throw RuntimeError(kOutOfRange, value);
  return number;
}

MemberTable::MemberTable(std::initializer_list<ElementMember> members)
    : MemberTable(std::vector(members)) {}

MemberTable::MemberTable(const MemberTable& base, std::initializer_list<ElementMember> additions)
    : MemberTable(mergeByName(base.members_, additions)) {}

MemberTable::MemberTable(std::vector<ElementMember> members)
    : members_(std::move(members)), manager_(rowsOf(members_)) {}

const ElementMember* MemberTable::find(int32_t id) const {
  const auto found =
      std::ranges::find(members_, id, [](const ElementMember& member) { return member.info.id; });
  return found == members_.end() ? nullptr : &*found;
}

}  // namespace Wexel
