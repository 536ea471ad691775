#pragma once

#include "ui/core/widget/WidgetInterface.h"

namespace Wexel {

// How a window marks its default and cancel buttons.
class UIWidgetButtonInterface : public WidgetInterface {
 public:
  static constexpr auto kID = WidgetInterfaceId::kButton;

  virtual bool isCancel() = 0;
  virtual void setCancel(bool isCancel) = 0;
  virtual bool isDefault() = 0;
  virtual void setDefault(bool isDefault) = 0;
};

}  // namespace Wexel
