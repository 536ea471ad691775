#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// What controls have: active (the keyboard focus), shortcutKey and notify.
class ControlProperties : public UIElementProperties {
 public:
  ControlProperties();

 protected:
  void write(ElementBase& element, int32_t id, const Variant& value) override;
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
