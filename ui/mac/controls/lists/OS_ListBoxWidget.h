#pragma once

#include "platform/carbon/DataBrowser.h"
#include "ui/core/widget/UIWidgetListInterface.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"
#include "ui/mac/controls/lists/ListLayout.h"

namespace Wexel {

// A list box: a data browser with a row for each item widget, whose address is the row's id. An
// item leaves the browser before it is destroyed, so every id that comes back is good.
//
// The browser reports every change of its selection at once, whoever made it, and the widget then
// fires "onChange" if the element's "selection" did not know yet. What `setSelection` changes is
// told by the list's component instead, once for the whole write.
class OS_ListBoxWidget : public MacOS_HIViewWidget, public UIWidgetListInterface {
 public:
  explicit OS_ListBoxWidget(ElementBase& element) : OS_ListBoxWidget(element, 0) {}
  ~OS_ListBoxWidget() override;

  // ---- The widget and its items (OS_ListBoxWidget.cpp)

  using MacOS_HIViewWidget::getInterface;
  WidgetInterface* getInterface(WidgetInterfaceId id) override;
  Size getMinimumSize() override { return layout_.getMinimumSize(); }
  Size getFrameSize(Size content) override { return layout_.getFrameSize(content); }
  void setBounds(const Rect& bounds) override;
  bool isEnabled() override { return enabled_; }
  void setEnabled(bool enabled) override;
  void notify(const String& callback, const Array& args = {}) override;

  Size getItemSize() override;
  void setItemSize(Size size) override;
  void setColumnTitle(int32_t column, const String& title) override;
  void setColumnWidth(int32_t column, int32_t width) override;

  Selection getSelection() override;

  // Where several items may be selected, this adds to them; only no items at all clear them. Fires
  // nothing.
  bool setSelection(const std::vector<ElementBase*>& items) override;

  std::unique_ptr<UIWidgetGState> createItemGState(UIWidgetListItem& item) override;
  void itemInserted(UIWidgetListItem& item, int32_t index) override;
  void itemRemoved(UIWidgetListItem& item, bool removeNativeRow) override;
  void revealItem(UIWidgetListItem& item) override;
  Size getItemPreferredSize(ElementBase& item) override { return layout_.measureRow(item); }

  bool isItemSelected(ElementBase& item) override;
  void setItemSelected(ElementBase& item, bool selected) override;
  void setItemEnabled(ElementBase& item, bool enabled) override;

  // The elements keep marks, texts and images; the widget only makes room and draws them again.
  void setItemChecked(ElementBase& item, bool) override;
  void setItemText(ElementBase& item, const String&) override { refreshItem(item); }
  void setItemImage(ElementBase& item, UIImage*) override { refreshItem(item); }
  void refreshItem(ElementBase& item) override;

  // These throw kInternalError.
  bool isItemChecked(ElementBase& item) override;
  String getItemText(ElementBase& item) override;
  bool isItemExpanded(ElementBase& item) override;
  void setItemExpanded(ElementBase& item, bool expanded) override;

 protected:
  OS_ListBoxWidget(ElementBase& element, int32_t disclosureWidth);

  static DataBrowserItemID idOf(const UIWidgetListItem& item);
  static DataBrowserItemID idOf(ElementBase& item);
  static UIWidgetListItem& itemOf(DataBrowserItemID id);

  // Does nothing for an item inside a closed node.
  void addRow(const UIWidgetListItem& item);

  // ---- What the browser asks and tells (OS_ListBoxWidgetCallbacks.cpp)

  virtual OSStatus getItemData(DataBrowserItemID id, DataBrowserPropertyID property,
                               DataBrowserItemData& data);
  virtual void handleItemNotification(DataBrowserItemID id,
                                      DataBrowserItemNotification notification);

 private:
  void disposeControl(bool destroying) override;
  OSStatus handleDraw(CarbonUIEvent& event) override;

  void useListColors();
  void select(std::span<const DataBrowserItemID> ids, DataBrowserSetOption operation);
  void redrawItem(ElementBase& item);

  void installCallbacks();
  void drawItem(DataBrowserItemID id, DataBrowserPropertyID column, DataBrowserItemState state,
                const QDRect& content);

  const bool multiselect_;
  bool enabled_ = true;
  bool closing_ = false;
  bool settingSelection_ = false;
  ListLayout layout_;
};

}  // namespace Wexel
