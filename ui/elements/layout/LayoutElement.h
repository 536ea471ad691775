#pragma once

#include "ui/core/Types.h"

// Starts a layout through whatever a container's "layout" property holds: a layout manager, a
// script's own object with methods `layout` and `resize`, or null for no layout.

namespace Wexel {

class ElementBase;

// The numbers are what scripts pass to `layout`, and what their own layout objects are given.
enum class LayoutMode {
  kInitial = 0,    // leaves alone a container that has bounds already
  kForced = 1,     // containers go back to their natural size
  kStretched = 2,  // arranges the children in the size that the parent gave
  kResizing = 3,   // arranges them again, from where they are, in the present size
};

// The "layout" property holds something that is no layout.
inline constexpr Code kNotALayout = 55;

// With `strict`, a bad alignment is an error and not merely ignored.
Code layoutElement(ElementBase& container, LayoutMode mode, bool strict, Error* errors);
Code resizeElement(ElementBase& container, bool strict, Error* errors);

inline Code layoutElement(ElementBase& container, Error* errors) {
  return layoutElement(container, LayoutMode::kInitial, false, errors);
}

}  // namespace Wexel
