#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// selection and find of a tabbed panel. Its pages are stacked and fill it, whatever a script writes
// to orientation and alignChildren.
class TabbedPanelProperties final : public UIElementProperties {
 public:
  TabbedPanelProperties();

  bool pushValue(ElementBase& element, int32_t id, const Variant& value) override;

 protected:
  void write(ElementBase& element, int32_t id, const Variant& value) override;
  Variant invoke(ElementBase& element, int32_t id, const Array& args) override;
};

}  // namespace Wexel
