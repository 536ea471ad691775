#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// What only list boxes have: columns and revealItem.
class ListBoxProperties : public UIElementProperties {
 public:
  ListBoxProperties();

 protected:
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
