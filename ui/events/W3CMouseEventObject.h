#pragma once

#include "ui/events/MouseState.h"
#include "ui/events/W3CInputEventObject.h"

namespace Wexel {

// The script class "MouseEvent".
class W3CMouseEventObject final : public W3CInputEventObject {
 public:
  W3CMouseEventObject() : W3CMouseEventObject({}, {}, {}, {}, nullptr, 1) {}
  W3CMouseEventObject(const MouseState& mouse, KeyModifierState modifiers, KeyModeState modes,
                      EventFlags flags, LiveObject* view, int32_t detail);

  String getDescription() const override;

  Code clone(Ref<LiveObject>& result, bool copy) override;

  // (type, bubbles, cancelable, view, detail, screenX, screenY, clientX, clientY, ctrlKey, altKey,
  // shiftKey, metaKey, button, relatedTarget), as many as are given.
  Code initialize(const Array& args, Error* errors) override;
  Code get(int32_t id, Variant& result, Error* errors) override;
  void invalidate() override;

 private:
  KeyModifierState getModifiers() const override { return modifiers_; }
  KeyModeState getModes() const override { return modes_; }
  void readMouseArguments(const Array& args);
  bool hasDetail() const;

  MouseState mouse_;
  KeyModifierState modifiers_;
  KeyModeState modes_;
};

}  // namespace Wexel
