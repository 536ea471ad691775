#include "ui/mac/containers/panels/OS_TabWidget.h"

#include "ui/mac/containers/panels/OS_TabbedPanelWidget.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/view/ContainerControl.h"

namespace Wexel {

OS_TabWidget::OS_TabWidget(ElementBase& element, OS_TabbedPanelWidget& tabbedPanel)
    : MacOS_HIViewWidget(element), tabbedPanel_(&tabbedPanel) {
  attachControl(ContainerControl::instance().createView(), false);
  createGState(*this);
  setVisible(tabbedPanel.getPageCount() == 0);
  tabbedPanel.appendPage(*this);
}

// A dialog that has closed loses its widgets, but keeps its selection for the next time.
OS_TabWidget::~OS_TabWidget() { leaveTabbedPanel(false); }

void OS_TabWidget::invalidate() {
  MacOS_HIViewWidget::invalidate();
  leaveTabbedPanel(true);
}

void OS_TabWidget::disposeControl(bool destroying) {
  leaveTabbedPanel(false);
  MacOS_HIViewWidget::disposeControl(destroying);
}

void OS_TabWidget::leaveTabbedPanel(bool reselect) {
  if (tabbedPanel_) std::exchange(tabbedPanel_, nullptr)->removePage(*this, reselect);
}

Position OS_TabWidget::getPanelOrigin() const {
  return tabbedPanel_ ? tabbedPanel_->getContentOrigin() : Position();
}

Size OS_TabWidget::getMinimumSize() { return OS_TabbedPanelWidget::kLeastPageSize; }

Rect OS_TabWidget::getBounds() {
  const Position origin = getPanelOrigin();
  const Rect bounds = movedBy(MacOS_HIViewWidget::getBounds(), -origin.x, -origin.y);
  setCachedBounds(bounds);
  return bounds;
}

void OS_TabWidget::setBounds(const Rect& bounds) {
  const Position origin = getPanelOrigin();
  MacOS_HIViewWidget::setBounds(movedBy(bounds, origin.x, origin.y));
}

void OS_TabWidget::setEnabled(bool enabled) {
  tabEnabled_ = enabled;
  if (tabbedPanel_) tabbedPanel_->pageEnabledChanged(*this);
}

void OS_TabWidget::setTitle(const String& title) {
  label_ = title;
  if (tabbedPanel_) tabbedPanel_->updateTab(*this);
}

}  // namespace Wexel
