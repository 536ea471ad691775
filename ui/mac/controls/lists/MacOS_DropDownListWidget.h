#pragma once

#include "platform/carbon/Menus.h"
#include "ui/core/widget/UIWidgetListInterface.h"
#include "ui/mac/controls/TitledWidget.h"

namespace Wexel {

// A popup button with a menu item for each item widget. A choice fires "onClick" while the element
// still has its old "selection", and then "onChange" if it was another item.
class MacOS_DropDownListWidget final : public TitledWidget, public UIWidgetListInterface {
 public:
  explicit MacOS_DropDownListWidget(ElementBase& element);
  ~MacOS_DropDownListWidget() override;

  using MacOS_HIViewWidget::getInterface;
  WidgetInterface* getInterface(WidgetInterfaceId id) override;
  Size getPreferredSize() override;
  Size getFrameSize(Size content) override;
  Rect getBounds() override { return title().getBounds(); }
  void setBounds(const Rect& bounds) override;
  void notify(const String& callback, const Array& args = {}) override;
  bool canTakeFocus() override { return getItemCount() > 0 && TitledWidget::canTakeFocus(); }

  Size getItemSize() override;
  void setItemSize(Size size) override;
  Selection getSelection() override;

  // Fires nothing: the list's component tells of the change.
  bool setSelection(const std::vector<ElementBase*>& items) override;

  std::unique_ptr<UIWidgetGState> createItemGState(UIWidgetListItem& item) override;
  void itemInserted(UIWidgetListItem& item, int32_t index) override;
  void itemRemoved(UIWidgetListItem& item, bool removeNativeRow) override;
  Size getItemPreferredSize(ElementBase& item) override;

  bool isItemChecked(ElementBase& item) override;
  void setItemChecked(ElementBase& item, bool checked) override;
  bool isItemSelected(ElementBase& item) override;
  void setItemSelected(ElementBase&, bool) override {}
  void setItemEnabled(ElementBase& item, bool enabled) override;
  String getItemText(ElementBase& item) override;
  void setItemText(ElementBase& item, const String& text) override;
  void setItemImage(ElementBase& item, UIImage* image) override;

  // These throw kInternalError.
  bool isItemExpanded(ElementBase& item) override;
  void setItemExpanded(ElementBase& item, bool expanded) override;

 private:
  static constexpr int32_t kNoSelection = -1;

  void disposeControl(bool destroying) override;
  OSStatus handleHit(CarbonUIEvent& event, ControlPartCode part) override;

  // Also brings the control's range up to date.
  void showSelection(int32_t index);
  void changeSelection(int32_t index);

  CFRef<MenuRef> menu_;

  // What scripts were last told. The control is ahead of it while they hear "onClick".
  int32_t selectedIndex_ = kNoSelection;
};

}  // namespace Wexel
