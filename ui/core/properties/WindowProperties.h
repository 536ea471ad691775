#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// What only windows have: the default and cancel elements, maximized, minimized, opacity, center,
// close, findElement and update.
class WindowProperties : public UIElementProperties {
 public:
  WindowProperties();

  bool pushValue(ElementBase& element, int32_t id, const Variant& value) override;

 protected:
  void write(ElementBase& element, int32_t id, const Variant& value) override;
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
