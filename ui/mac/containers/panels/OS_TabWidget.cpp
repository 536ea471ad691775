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

Rect OS_TabWidget::getPanelContent() const {
  return tabbedPanel_ ? tabbedPanel_->getContentRect() : Rect();
}

Size OS_TabWidget::getMinimumSize() {
  const Rect content = getPanelContent();
  return toWholeSize(content.width(), content.height());
}

Rect OS_TabWidget::getBounds() {
  const Rect content = getPanelContent();
  const Rect bounds = movedBy(MacOS_HIViewWidget::getBounds(), -content.left, -content.top);
  setCachedBounds(bounds);
  return bounds;
}

void OS_TabWidget::setBounds(const Rect& bounds) {
  const Rect content = getPanelContent();
  MacOS_HIViewWidget::setBounds(movedBy(bounds, content.left, content.top));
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
