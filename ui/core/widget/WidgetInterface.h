#pragma once

namespace Wexel {

enum class WidgetInterfaceId {
  kGraphics = 0,
  kWindow = 1,
  kList = 2,
  kButton = 3,
  kPlayer = 4,
  kTab = 5,
  kSelection = 6,
  kDocument = 7,
};

// The base of what only some widgets can do. A widget inherits or contains such an interface and
// hands it out through UIWidget::getInterface; each names its id in a constant `kID`.
class WidgetInterface {
 public:
  virtual ~WidgetInterface() = default;
};

}  // namespace Wexel
