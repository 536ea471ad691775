#pragma once

#include "ui/events/KeyState.h"
#include "ui/events/W3CInputEventObject.h"

namespace Wexel {

// The script class "KeyboardEvent".
class W3CKeyboardEventObject final : public W3CInputEventObject {
 public:
  W3CKeyboardEventObject();
  W3CKeyboardEventObject(const KeyState& key, LiveObject* view, EventFlags flags);

  // The name of a function key, else "U+" and the character's number; undefined without either.
  Variant getKeyIdentifier() const;

  Code clone(Ref<LiveObject>& result, bool copy) override;

  // (type, bubbles, cancelable, view, key, modifier list, location). Another number of arguments
  // gives kMissingArgument, but the first four are taken all the same.
  Code initialize(const Array& args, Error* errors) override;
  Code get(int32_t id, Variant& result, Error* errors) override;

 private:
  KeyModifierState getModifiers() const override { return KeyModifierState(key_.getModifiers()); }
  KeyModeState getModes() const override { return KeyModeState(key_.getModes()); }
  Variant getModifierMember(uint32_t modifier) const override;

  KeyState key_;
};

}  // namespace Wexel
