#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// The members of the class object "Window": the three standard dialogs, `find`, and a few that
// repeat those of the toolkit object.
class WindowGlobalProperties final : public UIElementProperties {
 public:
  WindowGlobalProperties();

 protected:
  Variant read(ElementBase& windowClass, int32_t id) override;
  Variant invoke(ElementBase& windowClass, int32_t id, const Array& args) override;
};

}  // namespace Wexel
