#pragma once

#include "ui/mac/containers/view/MacOS_HIViewSlidingValueWidget.h"

namespace Wexel {

// Indeterminate, for good, when its element's "maxvalue" is not finite at the time it is made.
class MacOS_ProgressbarWidget final : public MacOS_HIViewSlidingValueWidget {
 public:
  explicit MacOS_ProgressbarWidget(ElementBase& element);
};

}  // namespace Wexel
