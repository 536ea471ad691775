/*
 * Makes a platform progress bar, whose kind is settled in the constructor and not changed here
 * afterwards.
 */
#include "ui/mac/controls/ranges/MacOS_ProgressbarWidget.h"

#include "platform/carbon/StandardControls.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {

MacOS_ProgressbarWidget::MacOS_ProgressbarWidget(ElementBase& element)
    : MacOS_HIViewSlidingValueWidget(element) {
  const Variant maximum = element.getProperty(PropertyID::kMaxValue);
  // A missing maximum gives a determinate bar; it takes a defined, non-finite one to give the
  // other.
  const bool indeterminate = maximum.isDefined() && !maximum.isFinite();
  ControlRef control = nullptr;
  checkOSStatus(CreateProgressBarControl(getWindow(), indeterminate, &control));
  attachControl(control, true);
  createGState(*this);
}

}  // namespace Wexel
