#pragma once

#include "ui/core/element/ElementBase.h"
#include "ui/core/properties/MemberAccess.h"
#include "ui/core/properties/WidgetAccess.h"

namespace Wexel {

// The only alignment that a page can have.
inline Variant fillBothWays(const Variant& = {}) { return Array{"fill", "fill"}; }

// Throws kInternalError when the widget is of another kind.
template <class Interface>
Interface& requireInterface(UIWidget& widget) {
  return require(widget.getInterface<Interface>());
}

}  // namespace Wexel
