#pragma once

#include <vector>

#include "ui/core/widget/UIWidgetSelectionInterface.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"
#include "ui/mac/containers/view/OS_TitleLayoutManager.h"

namespace Wexel {

class OS_TabWidget;

// The widget of a tabbed panel: a tabs control with one tab for each page. Only the selected page
// is visible, and each change of selection after the first fires "onChange" once.
class OS_TabbedPanelWidget final : public MacOS_HIViewWidget,
                                   public OS_TitleLayoutManager,
                                   public UIWidgetSelectionInterface {
 public:
  static constexpr Size kLeastPageSize{20, 40};

  explicit OS_TabbedPanelWidget(ElementBase& element);
  ~OS_TabbedPanelWidget() override;

  using MacOS_HIViewWidget::getInterface;
  WidgetInterface* getInterface(WidgetInterfaceId id) override;

  Size getMinimumSize() override;
  Size getPreferredSize() override { return {}; }
  Size getFrameSize(Size contentSize) override;
  Rect getBounds() override { return TitleLayoutManager::getBounds(); }
  void setBounds(const Rect& bounds) override { TitleLayoutManager::setBounds(bounds); }
  void setEnabled(bool enabled) override;
  String getText() override { return getTitleText(); }
  void setText(const String& text) override { OS_TitleLayoutManager::setTitle(text); }
  void notify(const String& callback, const Array& args = {}) override;

  ElementBase* getSelection() override;
  bool setSelection(ElementBase* page) override;

  // ---- For the pages

  void appendPage(OS_TabWidget& page);

  // With `reselect`, the first page takes over from one that was selected.
  void removePage(OS_TabWidget& page, bool reselect);

  // Gives the page's tab its label and its enabled state.
  void updateTab(const OS_TabWidget& page);
  void pageEnabledChanged(const OS_TabWidget& page);
  int32_t getPageCount() const { return static_cast<int32_t>(pages_.size()); }

  // Where pages go, relative to the tabs control.
  Position getContentOrigin() const { return {insets_.left, insets_.top}; }

 private:
  OSStatus handleHit(CarbonUIEvent& event, ControlPartCode part) override;

  int32_t getTabsWidth();
  bool isSizeGiven() const;

  // Tabs count from 1; 0 is none.
  int32_t tabNumberOf(const UIWidget* page) const;
  int32_t getSelectedTab() const { return GetControl32BitValue(getControl()); }
  void updatePages(bool selectionMoved);

  std::vector<OS_TabWidget*> pages_;
  Insets insets_;
  bool hadSelection_ = false;
};

}  // namespace Wexel
