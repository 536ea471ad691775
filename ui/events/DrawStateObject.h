#pragma once

#include "ui/core/Types.h"
#include "ui/events/KeyModifierState.h"

namespace Wexel {

// The input as it is while an element draws itself.
struct DrawState {
  bool mouseOver = false;
  bool leftButtonPressed = false;    // the primary button
  bool middleButtonPressed = false;  // the tertiary one
  bool rightButtonPressed = false;   // the secondary one
  bool hasFocus = false;
  KeyModifierState modifiers = {};
  KeyModeState modes = {};
};

// The argument of an "onDraw" handler.
class DrawStateObject final : public LiveObject {
 public:
  explicit DrawStateObject(const DrawState& state);

  Code get(int32_t id, Variant& result, Error* errors) override;

 private:
  DrawState state_;
};

}  // namespace Wexel
