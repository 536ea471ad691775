// The mouse events that handlers of views install, and lists of events put together.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/carbon/Events.h"

namespace Wexel {

// What a handler hears to follow the mouse over its view: presses, releases and moves, and the
// pointer coming and going. The wheel is not among them.
inline constexpr EventTypeSpec kMouseTrackingEvents[] = {
    {kEventClassMouse, kEventMouseDown},    {kEventClassMouse, kEventMouseUp},
    {kEventClassMouse, kEventMouseEntered}, {kEventClassMouse, kEventMouseExited},
    {kEventClassMouse, kEventMouseMoved},   {kEventClassMouse, kEventMouseDragged},
};

// One list of the given ones, in their order.
template <size_t... Sizes>
constexpr std::array<EventTypeSpec, (Sizes + ...)> joinEventTypes(
    const EventTypeSpec (&... lists)[Sizes]) {
  std::array<EventTypeSpec, (Sizes + ...)> joined{};
  size_t next = 0;
  for (const auto& list : {std::span<const EventTypeSpec>(lists)...}) {
    for (const EventTypeSpec& type : list) joined[next++] = type;
  }
  return joined;
}

}  // namespace Wexel
