#pragma once

#include "ui/core/Types.h"
#include "ui/events/KeyState.h"

namespace Wexel {

// The script class "KeyboardState": the key and the modifiers that were down at one moment.
class KeyboardStateObject final : public LiveObject {
 public:
  explicit KeyboardStateObject(const KeyState& keys);

  Code get(int32_t id, Variant& result, Error* errors) override;

 private:
  KeyState keys_;
};

}  // namespace Wexel
