#include "ui/mac/containers/panels/OS_TabbedPanelWidget.h"

#include <algorithm>

#include "platform/carbon/Tabs.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/mac/containers/panels/OS_TabWidget.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/EventParameters.h"

namespace Wexel {
namespace {

constexpr int32_t kEmptyTabWidth = 20;

}  // namespace

OS_TabbedPanelWidget::OS_TabbedPanelWidget(ElementBase& element)
    : MacOS_HIViewWidget(element), OS_TitleLayoutManager(Mode::kOwnView) {
  constexpr QDRect kProbe{0, 0, 100, 100};
  ControlRef tabs = nullptr;
  checkOSStatus(CreateTabsControl(nullptr, &kProbe, &tabs));
  attachControl(tabs, true);
  createGState(*this);

  QDRect content;
  checkOSStatus(GetTabContentRect(tabs, &content));
  insets_ = {content.left, content.top, kProbe.right - content.right,
             kProbe.bottom - content.bottom};

  OS_TitleLayoutManager::attach(*this);
  const Size minimum = getMinimumSize();
  setControlSize(minimum.width, minimum.height);
}

OS_TabbedPanelWidget::~OS_TabbedPanelWidget() {
  for (OS_TabWidget* page : pages_) page->forgetTabbedPanel();
}

WidgetInterface* OS_TabbedPanelWidget::getInterface(WidgetInterfaceId id) {
  return id == WidgetInterfaceId::kSelection ? this : MacOS_HIViewWidget::getInterface(id);
}

Size OS_TabbedPanelWidget::getMinimumSize() {
  return {insets_.left + insets_.right + kLeastPageSize.width,
          insets_.top + insets_.bottom + kLeastPageSize.height};
}

Size OS_TabbedPanelWidget::getFrameSize(Size contentSize) {
  double width = 1.0 * contentSize.width + insets_.left + insets_.right;
  if (!isSizeGiven()) width = std::max<double>({width, kEmptyTabWidth, 1.0 * getTabsWidth()});
  setControlSize(width, 1.0 * contentSize.height + insets_.top + insets_.bottom);
  const Size frame = TitleLayoutManager::getPreferredSize();

  // Measuring has made the title manager forget where the panel is.
  if (hasCachedBounds()) setBounds(getCachedBounds());
  return frame;
}

bool OS_TabbedPanelWidget::isSizeGiven() const {
  ElementBase& element = getElement();
  if (element.isPropertyDefined(PropertyID::kSize)) return true;
  if (!element.isPropertyDefined(PropertyID::kPreferredSize)) return false;
  const Variant preferred = element.getStoredValue(PropertyID::kPreferredSize);
  const auto* size = preferred.as<Dimension>();
  return size && (size->width() != 0 || size->height() != 0);
}

int32_t OS_TabbedPanelWidget::getTabsWidth() {
  double width = 0;
  for (const OS_TabWidget* page : pages_)
    width += getGState().measureText(page->getLabel()).width + kEmptyTabWidth;
  return saturate(width);
}

void OS_TabbedPanelWidget::setEnabled(bool enabled) {
  MacOS_HIViewWidget::setEnabled(enabled);
  updateTitleAppearance();
}

// Selecting the selected page again changes nothing, and then the handler hears of it directly;
// with no page selected, it hears only of a change that clearing the selection makes.
void OS_TabbedPanelWidget::notify(const String& callback, const Array& args) {
  if (callback != "onChange") return MacOS_HIViewWidget::notify(callback, args);
  if (!setSelection(getSelection())) ignoreCode(callHandler("onChange"), kEventHappened);
}

int32_t OS_TabbedPanelWidget::tabNumberOf(const UIWidget* page) const {
  const auto found = std::ranges::find(pages_, page);
  return found == pages_.end() ? 0 : static_cast<int32_t>(found - pages_.begin()) + 1;
}

ElementBase* OS_TabbedPanelWidget::getSelection() {
  const int32_t tab = getSelectedTab();
  return tab >= 1 && tab <= getPageCount() ? &pages_[tab - 1]->getElement() : nullptr;
}

bool OS_TabbedPanelWidget::setSelection(ElementBase* page) {
  const int32_t tab = page ? tabNumberOf(page->getWidget()) : 0;
  const bool moves = tab != getSelectedTab();
  if (page && (tab == 0 || !moves)) return false;
  SetControl32BitValue(getControl(), tab);
  updatePages(moves && hadSelection_);
  return true;
}

// A script's write has stored the selection already, so the element sees no change then.
void OS_TabbedPanelWidget::updatePages(bool selectionMoved) {
  const int32_t selected = getSelectedTab();
  hadSelection_ |= selected != 0;
  for (OS_TabWidget* page : pages_) page->setVisible(tabNumberOf(page) == selected);
  if (propertyChanged(PropertyID::kSelection) || selectionMoved)
    ignoreCode(callHandler("onChange"), kEventHappened);
}

// The hits of controls on the pages climb through here as well.
OSStatus OS_TabbedPanelWidget::handleHit(CarbonUIEvent& event, ControlPartCode part) {
  if (part < 1 || part > getSelectedTab() ||
      MacOS_getEventControl(event.getEventRef()) != getControl())
    return eventNotHandledErr;
  event.callNextHandler();
  if (isValid()) updatePages(false);
  return noErr;
}

void OS_TabbedPanelWidget::appendPage(OS_TabWidget& page) {
  pages_.push_back(&page);
  SetControl32BitMaximum(getControl(), getPageCount());
}

void OS_TabbedPanelWidget::removePage(OS_TabWidget& page, bool reselect) {
  const int32_t removed = tabNumberOf(&page);
  const int32_t selected = getSelectedTab();
  std::erase(pages_, &page);
  if (!getControl()) return;

  SetControl32BitMaximum(getControl(), getPageCount());
  SetControl32BitValue(getControl(), selected == removed ? 0 : selected - (removed < selected));
  for (const OS_TabWidget* each : pages_) updateTab(*each);
  if (selected == removed && reselect && isValid()) {
    SetControl32BitValue(getControl(), std::min(1, getPageCount()));
    updatePages(true);
  }
}

void OS_TabbedPanelWidget::updateTab(const OS_TabWidget& page) {
  const auto tab = static_cast<int16_t>(tabNumberOf(&page));
  const CFStringHolder label(page.getLabel());
  const ControlTabInfoRecV1 info{.name = label.get()};
  checkOSStatus(SetControlData(getControl(), tab, kControlTabInfoTag, sizeof info, &info));
  checkOSStatus(SetTabEnabled(getControl(), tab, page.isTabEnabled()));
}

void OS_TabbedPanelWidget::pageEnabledChanged(const OS_TabWidget& page) {
  updateTab(page);
  const bool lostSelection = !page.isTabEnabled() && tabNumberOf(&page) == getSelectedTab();
  if (lostSelection && propertyChanged(PropertyID::kSelection))
    ignoreCode(callHandler("onChange"), kEventHappened);
}

}  // namespace Wexel
