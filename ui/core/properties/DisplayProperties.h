#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// What everything that is drawn has: graphics, visible, show and hide.
class DisplayProperties : public UIElementProperties {
 public:
  DisplayProperties();

  // Goes through the element's own show or hide, which its class may have replaced.
  bool pushValue(ElementBase& element, int32_t id, const Variant& value) override;

 protected:
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
