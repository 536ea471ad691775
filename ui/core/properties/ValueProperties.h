#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// value, minvalue and maxvalue, which stay in order: a new value is clamped, and a new bound drags
// the other two along.
class ValueProperties : public UIElementProperties {
 public:
  ValueProperties();

  bool pushValue(ElementBase& element, int32_t id, const Variant& value) override;

 protected:
  void write(ElementBase& element, int32_t id, const Variant& value) override;
};

}  // namespace Wexel
