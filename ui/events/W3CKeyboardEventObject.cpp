#include "ui/events/W3CKeyboardEventObject.h"

#include "ui/core/Text.h"
#include "ui/events/Constants.h"

namespace Wexel {
namespace {

enum : int32_t {
  kFirstLocationID = 1300,
  kKeyName = 1304,
  kKeyIdentifier = 1305,
  kKeyLocation = 1306,
};

enum Argument { kKeyArgument = 4, kModifiersArgument, kLocationArgument, kArgumentCount };

// A key's name, or the number of a character.
int32_t toKeyCode(const Variant& key) {
  const int32_t keyCode = KeyState::findKeyCode(key.getString());
  if (keyCode != KeyCode::kNone) return keyCode;
  return KeyState::keyCodeForChar(static_cast<char16_t>(key.getInteger()));
}

KeyKind kindOfEvent(const String& type) {
  if (type == "keydown") return KeyKind::kDown;
  return type == "keyup" ? KeyKind::kUp : KeyKind::kNone;
}

}  // namespace

W3CKeyboardEventObject::W3CKeyboardEventObject() : W3CKeyboardEventObject({}, nullptr, {}) {
  setType("keyboard");
}

W3CKeyboardEventObject::W3CKeyboardEventObject(const KeyState& key, LiveObject* view,
                                               EventFlags flags)
    : W3CInputEventObject("KeyboardEvent", key.getKindName(), flags, view, 1), key_(key) {
  static constexpr LivePropertyInfo kTable[] = {
      {"keyName", kKeyName, MemberKind::kReadOnly},
      {"keyIdentifier", kKeyIdentifier, MemberKind::kReadOnly},
      {"keyLocation", kKeyLocation, MemberKind::kReadOnly},
      {"initKeyboardEvent", kInitKeyboardEvent, MemberKind::kMethod},
  };
  static const Members allMembers(members(), kTable);
  static const auto locations =
      Constants::make(kFirstLocationID, {"DOM_KEY_LOCATION_STANDARD", "DOM_KEY_LOCATION_LEFT",
                                         "DOM_KEY_LOCATION_RIGHT", "DOM_KEY_LOCATION_NUMPAD"});
  setPropertyManager(&allMembers);
  addComponent(*locations);
}

Variant W3CKeyboardEventObject::getKeyIdentifier() const {
  if (KeyState::isIdentifiedByName(key_.getKeyCode())) return key_.getKeyName().replaceAll(" ", "");
  if (key_.getCharCode() == 0) return {};
  return "U+" + toHexText(key_.getCharCode());
}

Variant W3CKeyboardEventObject::getModifierMember(uint32_t modifier) const {
  switch (key_.getKeyCode()) {
    case KeyCode::kShift:
    case KeyCode::kControl:
    case KeyCode::kOption:
    case KeyCode::kCommand:
    case KeyCode::kNone: return {};
    default: return W3CInputEventObject::getModifierMember(modifier);
  }
}

Code W3CKeyboardEventObject::clone(Ref<LiveObject>& result, bool) {
  result = makeRef<W3CKeyboardEventObject>();
  return kOk;
}

Code W3CKeyboardEventObject::initialize(const Array& args, Error* errors) {
  Array common = args;
  common.setLength(kKeyArgument);
  common.push(0);  // the detail
  if (const Code code = WlUIEventObject::initialize(common, errors)) return code;
  if (args.length() != kArgumentCount) return kMissingArgument;

  const int32_t keyCode = toKeyCode(args[kKeyArgument]);
  uint32_t modes = 0;
  uint32_t modifiers = 0;
  KeyState::parseModifierList(args[kModifiersArgument].getString(), modes, modifiers);
  key_ = KeyState(keyCode, KeyState::charForKeyCode(keyCode), modifiers, modes,
                  kindOfEvent(getEventType()),
                  static_cast<KeyLocation>(args[kLocationArgument].getInteger()));
  return kOk;
}

Code W3CKeyboardEventObject::get(int32_t id, Variant& result, Error* errors) {
  switch (id) {
    case kKeyName: result = key_.getKeyName().empty() ? Variant() : key_.getKeyName(); break;
    case kKeyIdentifier: result = getKeyIdentifier(); break;
    case kKeyLocation: result = static_cast<uint32_t>(key_.getLocation()); break;
    default: return W3CInputEventObject::get(id, result, errors);
  }
  return kOk;
}

}  // namespace Wexel
