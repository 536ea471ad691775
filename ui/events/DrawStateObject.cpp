#include "ui/events/DrawStateObject.h"

namespace Wexel {
namespace {

enum : int32_t {
  kMouseOver,
  kLeftButton,
  kMiddleButton,
  kRightButton,
  kHasFocus,
  kShiftKey,
  kCtrlKey,
  kCmdKey,
  kOptKey,
  kAltKey,
  kNumLockKey,
  kCapsLockKey,
};

constexpr LivePropertyInfo kTable[] = {
    {"mouseOver", kMouseOver, MemberKind::kReadOnly},
    {"leftButtonPressed", kLeftButton, MemberKind::kReadOnly},
    {"middleButtonPressed", kMiddleButton, MemberKind::kReadOnly},
    {"rightButtonPressed", kRightButton, MemberKind::kReadOnly},
    {"hasFocus", kHasFocus, MemberKind::kReadOnly},
    {"shiftKeyPressed", kShiftKey, MemberKind::kReadOnly},
    {"ctrlKeyPressed", kCtrlKey, MemberKind::kReadOnly},
    {"cmdKeyPressed", kCmdKey, MemberKind::kReadOnly},
    {"optKeyPressed", kOptKey, MemberKind::kReadOnly},
    {"altKeyPressed", kAltKey, MemberKind::kReadOnly},
    {"numLockKeyPressed", kNumLockKey, MemberKind::kReadOnly},
    {"capsLockKeyPressed", kCapsLockKey, MemberKind::kReadOnly},
};

}  // namespace

DrawStateObject::DrawStateObject(const DrawState& state) : state_(state) {
  static const LivePropertyManager manager(kTable);
  setPropertyManager(&manager);
}

Code DrawStateObject::get(int32_t id, Variant& result, Error* errors) {
  switch (id) {
    case kMouseOver: result = state_.mouseOver; break;
    case kLeftButton: result = state_.leftButtonPressed; break;
    case kMiddleButton: result = state_.middleButtonPressed; break;
    case kRightButton: result = state_.rightButtonPressed; break;
    case kHasFocus: result = state_.hasFocus; break;
    case kShiftKey: result = state_.modifiers.hasAny(KeyModifier::kShift); break;
    case kCtrlKey: result = state_.modifiers.hasAny(KeyModifier::kControl); break;
    case kCmdKey: result = state_.modifiers.hasAny(KeyModifier::kCommand); break;
    case kOptKey:
    case kAltKey: result = state_.modifiers.hasAny(KeyModifier::kOption); break;
    case kNumLockKey: result = state_.modes.hasAny(KeyMode::kNumLock); break;
    case kCapsLockKey: result = state_.modes.hasAny(KeyMode::kCapitalLock); break;
    default: return LiveObject::get(id, result, errors);
  }
  return kOk;
}

}  // namespace Wexel
