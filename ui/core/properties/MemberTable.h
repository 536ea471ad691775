#pragma once

#include <initializer_list>
#include <vector>

#include "ui/core/Identifiers.h"
#include "ui/core/Types.h"

namespace Wexel {

class UIWidget;

// One script member of an element, with everything that is routine about it. What is not routine is
// left to the hooks of its component.
struct ElementMember {
  LivePropertyInfo info;

  // What the property reads until it is written. A default in the signature only documents.
  Variant initial = {};

  // Makes the value to store out of what a script wrote, or throws. Null stores it as it is.
  Variant (*convert)(const Variant& value) = nullptr;

  // How the widget is asked and told. Null when the widget does not know the property.
  Variant (*pull)(UIWidget& widget) = nullptr;
  void (*push)(UIWidget& widget, const Variant& value) = nullptr;
};

constexpr LivePropertyInfo readWrite(const char* name, int32_t id, const char* signature) {
  return {name, id, MemberKind::kReadWrite, signature};
}

constexpr LivePropertyInfo readOnly(const char* name, int32_t id, const char* signature) {
  return {name, id, MemberKind::kReadOnly, signature};
}

constexpr LivePropertyInfo method(const char* name, int32_t id, const char* signature) {
  return {name, id, MemberKind::kMethod, signature};
}

// The usual conversions.
inline Variant asBoolean(const Variant& value) { return value.getBool(); }
inline Variant asText(const Variant& value) { return value.getString(); }

// A whole number that is not negative, also given as text; else RuntimeError kOutOfRange.
Variant asCount(const Variant& value);

// The members of one component class, in the order in which scripts list them. A class keeps its
// table in a function-static variable.
class MemberTable {
 public:
  MemberTable(std::initializer_list<ElementMember> members);

  // The members of `base` with further ones sorted in. Both must be in the order of their names.
  MemberTable(const MemberTable& base, std::initializer_list<ElementMember> additions);

  // Of several names for one id, the first is the one that counts. Null for an unknown id.
  const ElementMember* find(int32_t id) const;

  const std::vector<ElementMember>& members() const { return members_; }
  const LivePropertyManager& manager() const { return manager_; }

 private:
  explicit MemberTable(std::vector<ElementMember> members);

  std::vector<ElementMember> members_;
  LivePropertyManager manager_;
};

}  // namespace Wexel
