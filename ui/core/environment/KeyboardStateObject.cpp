#include "ui/core/environment/KeyboardStateObject.h"

namespace Wexel {
namespace {

enum : int32_t { kKeyName, kCtrlKey, kShiftKey, kAltKey, kMetaKey };

constexpr LivePropertyInfo kTable[] = {
    {"keyName", kKeyName, MemberKind::kReadOnly, "string"},
    {"ctrlKey", kCtrlKey, MemberKind::kReadOnly, "bool"},
    {"shiftKey", kShiftKey, MemberKind::kReadOnly, "bool"},
    {"altKey", kAltKey, MemberKind::kReadOnly, "bool"},
    {"metaKey", kMetaKey, MemberKind::kReadOnly, "bool"},
};

}  // namespace

KeyboardStateObject::KeyboardStateObject(const KeyState& keys)
    : LiveObject("KeyboardState"), keys_(keys) {
  static const LivePropertyManager manager(kTable);
  setPropertyManager(&manager);
}

Code KeyboardStateObject::get(int32_t id, Variant& result, Error* errors) {
  switch (id) {
    case kKeyName: result = keys_.getKeyName().empty() ? Variant() : keys_.getKeyName(); break;
    case kCtrlKey: result = keys_.hasModifier(KeyModifier::kControl); break;
    case kShiftKey: result = keys_.hasModifier(KeyModifier::kShift); break;
    case kAltKey: result = keys_.hasModifier(KeyModifier::kOption); break;
    case kMetaKey: result = keys_.hasModifier(KeyModifier::kCommand); break;
    default: return LiveObject::get(id, result, errors);
  }
  return kOk;
}

}  // namespace Wexel
