#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// active, show and close of a tab or a document, and its alignment, which is always "fill".
class TabCommonProperties final : public UIElementProperties {
 public:
  TabCommonProperties();

  bool pushValue(ElementBase& element, int32_t id, const Variant& value) override;

 protected:
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
