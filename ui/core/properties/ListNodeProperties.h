#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// What holds list items, be it a list or a node of a tree: items, add, find, remove and removeAll.
class ListNodeProperties : public UIElementProperties {
 public:
  ListNodeProperties();

 protected:
  Variant read(ElementBase& element, int32_t id) override;
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
