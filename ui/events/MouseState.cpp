#include "ui/events/MouseState.h"

namespace Wexel {

MouseState gLastMouseState;

KtCore::String MouseState::getTypeName() const {
  switch (type) {
    case MouseEventType::kDown: return "mousedown";
    case MouseEventType::kUp: return "mouseup";
    case MouseEventType::kClick: return "click";
    case MouseEventType::kMove: return "mousemove";
    case MouseEventType::kOver: return "mouseover";
    case MouseEventType::kOut: return "mouseout";
    default: return {};
  }
}

KtCore::String MouseState::toString() const {
  return KtCore::String::print("btn:%d screenXY:%d/%d clientXY:%d/%d target:%lX relTarget:%lX",
                               button, screenX, screenY, clientX, clientY,
                               reinterpret_cast<uintptr_t>(target.get()),
                               reinterpret_cast<uintptr_t>(relatedTarget.get()));
}

}  // namespace Wexel
