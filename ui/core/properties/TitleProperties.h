#pragma once

#include "ui/core/layout/TitleLayoutValue.h"
#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// title, also named text: the label beside a control. The members titleLayout and justify exist
// only once the element class has given a default layout that calls for them.
class TitleProperties : public UIElementProperties {
 public:
  TitleProperties();

  // Call it once, before the component is used.
  void setDefaultLayout(const Ref<TitleLayoutValue>& layout);

 protected:
  Variant read(ElementBase& element, int32_t id) override;
  void write(ElementBase& element, int32_t id, const Variant& value) override;

 private:
  void publish(int32_t id);

  LivePropertyManager published_;
};

}  // namespace Wexel
