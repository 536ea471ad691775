#include "ui/events/W3CMouseEventObject.h"

#include "ui/core/Values.h"
#include "ui/core/element/ElementBase.h"

namespace Wexel {
namespace {

enum : int32_t {
  kScreenX = 1200,
  kScreenY = 1201,
  kClientX = 1202,
  kClientY = 1203,
  kButton = 1208,
  kRelatedTarget = 1209,
};

enum Argument {
  kFirstPositionArgument = 5,
  kFirstModifierArgument = 9,
  kButtonArgument = 13,
  kRelatedTargetArgument = 14,
};

}  // namespace

W3CMouseEventObject::W3CMouseEventObject(const MouseState& mouse, KeyModifierState modifiers,
                                         KeyModeState modes, EventFlags flags, LiveObject* view,
                                         int32_t detail)
    : W3CInputEventObject("MouseEvent", mouse.getTypeName(), flags, view, detail),
      mouse_(mouse),
      modifiers_(modifiers),
      modes_(modes) {
  static constexpr LivePropertyInfo kTable[] = {
      {"button", kButton, MemberKind::kReadOnly},
      {"clientX", kClientX, MemberKind::kReadOnly},
      {"clientY", kClientY, MemberKind::kReadOnly},
      {"screenX", kScreenX, MemberKind::kReadOnly},
      {"screenY", kScreenY, MemberKind::kReadOnly},
      {"relatedTarget", kRelatedTarget, MemberKind::kReadOnly},
      {"initMouseEvent", kInitMouseEvent, MemberKind::kMethod},
  };
  static const Members allMembers(members(), kTable);
  setPropertyManager(&allMembers);
}

String W3CMouseEventObject::getDescription() const {
  return String::print("%ls %ls", WlUIEventObject::getDescription(), mouse_.toString());
}

Code W3CMouseEventObject::clone(Ref<LiveObject>& result, bool) {
  result = makeRef<W3CMouseEventObject>();
  return kOk;
}

Code W3CMouseEventObject::initialize(const Array& args, Error* errors) {
  if (const Code code = WlUIEventObject::initialize(args, errors)) return code;
  return catchErrors(errors, [&] {
    readMouseArguments(args);
    return kOk;
  });
}

void W3CMouseEventObject::readMouseArguments(const Array& args) {
  int32_t index = kFirstPositionArgument;
  for (int32_t* field : {&mouse_.screenX, &mouse_.screenY, &mouse_.clientX, &mouse_.clientY}) {
    if (const Variant& value = args[index++]; value.isDefined()) *field = toInteger(value);
  }

  using namespace KeyModifier;
  uint32_t held = 0;
  index = kFirstModifierArgument;
  for (const uint32_t modifier : {kControl, kOption, kShift, kCommand}) {
    if (args[index++].getBool()) held |= modifier;
  }
  modifiers_.setBits(held);

  if (args[kButtonArgument].isDefined()) {
    mouse_.button = static_cast<int32_t>(toUnsigned(args[kButtonArgument]));
  }
  if (const Variant& related = args[kRelatedTargetArgument]; related.isLiveObject()) {
    mouse_.relatedTarget = related.as<ElementBase>();
  }
}

// Movements have no click count. An event made by a script has whatever detail it was given.
bool W3CMouseEventObject::hasDetail() const {
  using enum MouseEventType;
  return mouse_.type != kMove && mouse_.type != kOver && mouse_.type != kOut;
}

Code W3CMouseEventObject::get(int32_t id, Variant& result, Error* errors) {
  result.erase();
  switch (id) {
    case kScreenX: result = mouse_.screenX; break;
    case kScreenY: result = mouse_.screenY; break;
    case kClientX: result = mouse_.clientX; break;
    case kClientY: result = mouse_.clientY; break;
    case kButton:
      if (mouse_.button != MouseButton::kNone) result = mouse_.button;
      break;
    case kRelatedTarget:
      if (mouse_.relatedTarget) result = mouse_.relatedTarget;
      break;
    case kDetail: return hasDetail() ? WlUIEventObject::get(id, result, errors) : kOk;
    default: return W3CInputEventObject::get(id, result, errors);
  }
  return kOk;
}

void W3CMouseEventObject::invalidate() {
  W3CInputEventObject::invalidate();
  mouse_ = {};
}

}  // namespace Wexel
