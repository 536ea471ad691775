#pragma once

#include <cstdint>

#include "platform/ktcore/LiveObject.h"

namespace Wexel {

enum class MouseEventType { kNone, kDown, kUp, kClick, kMove, kOver, kOut };

namespace MouseButton {
inline constexpr int32_t kNone = -1;
inline constexpr int32_t kPrimary = 0;
inline constexpr int32_t kOther = 1;
inline constexpr int32_t kSecondary = 2;
}  // namespace MouseButton

// One mouse event, as the platform reports it.
struct MouseState {
  MouseEventType type = MouseEventType::kNone;
  int32_t button = MouseButton::kNone;
  int32_t screenX = 0;
  int32_t screenY = 0;
  int32_t clientX = 0;  // in the coordinates of `view`
  int32_t clientY = 0;
  int32_t detail = 0;                      // the click count
  void* view = nullptr;                    // the native view that received the event; not owned
  KtCore::Ref<KtCore::LiveObject> target;  // the element it is for
  KtCore::Ref<KtCore::LiveObject> relatedTarget;  // the other element of a move over or out

  bool isValid() const { return type != MouseEventType::kNone; }
  KtCore::String getTypeName() const;  // "mousedown" and so on; empty for none
  KtCore::String toString() const;
};

// The platform keeps the latest event here, to count clicks and to tell a click from a release.
// It holds elements, so the platform resets it when the toolkit ends.
extern MouseState gLastMouseState;

}  // namespace Wexel
