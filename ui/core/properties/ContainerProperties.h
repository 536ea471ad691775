#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// What windows, panels and groups have: add and remove, and the settings of their layout. A setting
// that was never written reads the platform's value for the kind of container.
class ContainerProperties : public UIElementProperties {
 public:
  ContainerProperties();

  // Gives the container a layout manager of its own, so call it for every element.
  void attachToElement(ElementBase& element) override;

 protected:
  Variant read(ElementBase& element, int32_t id) override;
  void write(ElementBase& element, int32_t id, const Variant& value) override;
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
