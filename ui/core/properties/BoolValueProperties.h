#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// The value of something that is either on or off.
class BoolValueProperties : public UIElementProperties {
 public:
  BoolValueProperties();
};

}  // namespace Wexel
