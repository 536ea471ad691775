#include "ui/events/W3CInputEventObject.h"

namespace Wexel {
namespace {

enum : int32_t {
  kGetModifierState = 103,
  kCtrlKey = 1204,
  kAltKey = 1205,
  kShiftKey = 1206,
  kMetaKey = 1207,
};

constexpr LivePropertyInfo kTable[] = {
    {"ctrlKey", kCtrlKey, MemberKind::kReadOnly},
    {"altKey", kAltKey, MemberKind::kReadOnly},
    {"shiftKey", kShiftKey, MemberKind::kReadOnly},
    {"metaKey", kMetaKey, MemberKind::kReadOnly},
    {"getModifierState", kGetModifierState, MemberKind::kMethod},
};

}  // namespace

const W3CInputEventObject::Members& W3CInputEventObject::members() {
  static const Members members(WlUIEventObject::members(), kTable);
  return members;
}

Variant W3CInputEventObject::getModifierState(const String& name) const {
  const String key = name.toLower();
  if (key == "control") return getModifiers().hasAny(KeyModifier::kControl);
  if (key == "shift") return getModifiers().hasAny(KeyModifier::kShift);
  if (key == "alt") return getModifiers().hasAny(KeyModifier::kOption);
  if (key == "meta" || key == "win") return getModifiers().hasAny(KeyModifier::kCommand);
  if (key == "capslock") return getModes().hasAny(KeyMode::kCapitalLock);
  if (key == "numlock") return getModes().hasAny(KeyMode::kNumLock);
  return {};
}

Variant W3CInputEventObject::getModifierMember(uint32_t modifier) const {
  return getModifiers().hasAny(modifier);
}

Code W3CInputEventObject::get(int32_t id, Variant& result, Error* errors) {
  switch (id) {
    case kCtrlKey: result = getModifierMember(KeyModifier::kControl); break;
    case kAltKey: result = getModifierMember(KeyModifier::kOption); break;
    case kShiftKey: result = getModifierMember(KeyModifier::kShift); break;
    case kMetaKey: result = getModifierMember(KeyModifier::kCommand); break;
    default: return WlUIEventObject::get(id, result, errors);
  }
  return kOk;
}

Code W3CInputEventObject::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  if (id != kGetModifierState) return WlUIEventObject::call(id, args, result, errors);
  result = args.length() == 1 ? getModifierState(args[0].getString()) : Variant();
  return kOk;
}

}  // namespace Wexel
