#pragma once

#include "ui/core/properties/DisplayProperties.h"

namespace Wexel {

// The display members of windows, which start hidden and whose `show` may run a modal dialog.
class WindowDisplayProperties final : public DisplayProperties {
 public:
  WindowDisplayProperties();

 protected:
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
