#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// The state of one item of a list or tree. Writing selected goes through the list's selection.
class ListItemProperties : public UIElementProperties {
 public:
  ListItemProperties();

  bool pushValue(ElementBase& element, int32_t id, const Variant& value) override;

 protected:
  Variant read(ElementBase& element, int32_t id) override;
  void write(ElementBase& element, int32_t id, const Variant& value) override;
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
