#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// textselection: reads the selected text, and a write replaces it. Without a widget nothing is
// selected, and a write inserts at the start.
class TextSelectProperties : public UIElementProperties {
 public:
  TextSelectProperties();

 protected:
  Variant read(ElementBase& element, int32_t id) override;
  void write(ElementBase& element, int32_t id, const Variant& value) override;
};

}  // namespace Wexel
