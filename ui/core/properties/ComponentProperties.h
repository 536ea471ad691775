#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// What every element has: its type and place in the tree, enabled, helpTip, alignment, indent, its
// creation properties and toSource.
class ComponentProperties : public UIElementProperties {
 public:
  ComponentProperties();

 protected:
  void write(ElementBase& element, int32_t id, const Variant& value) override;
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
