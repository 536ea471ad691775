#include "ui/core/window/WindowDisplayProperties.h"

#include "ui/core/window/WindowElement.h"

namespace Wexel {

WindowDisplayProperties::WindowDisplayProperties() { setDefault(PropertyID::kVisible, false); }

Variant WindowDisplayProperties::invoke(ElementBase& element, int32_t id, const Array&) {
  auto* window = element.getAs<WindowElement>(ElementTag::kWindow);
  if (!window) throw RuntimeError(kNotAFunction);
  if (id == MethodID::kShow) return window->display();
  window->hide();
  return {};
}

}  // namespace Wexel
