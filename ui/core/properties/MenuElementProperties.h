#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// The members of menus and menu items. The element must have the MenuRole.
class MenuElementProperties : public UIElementProperties {
 public:
  MenuElementProperties();

 protected:
  Variant read(ElementBase& element, int32_t id) override;
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
