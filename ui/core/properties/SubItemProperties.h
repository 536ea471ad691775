#pragma once

#include "ui/core/properties/ImageProperties.h"
#include "ui/core/properties/TextProperties.h"

// The members of a sub-item, which is one further column of a list item. It has no widget: a new
// text or image makes its item's row redraw.

namespace Wexel {

// parent and toString.
class SubItemProperties : public UIElementProperties {
 public:
  SubItemProperties();

 protected:
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

class SubItemTextProperties : public TextProperties {
 public:
  bool pushValue(ElementBase& element, int32_t id, const Variant& value) override;
};

class SubItemImageProperties : public ImageProperties {
 public:
  bool pushValue(ElementBase& element, int32_t id, const Variant& value) override;
};

}  // namespace Wexel
