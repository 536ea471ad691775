#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// stepdelta and jumpdelta: how far a scroll bar moves for a click on an arrow and on its track.
class ScrollingProperties : public UIElementProperties {
 public:
  ScrollingProperties();
};

}  // namespace Wexel
