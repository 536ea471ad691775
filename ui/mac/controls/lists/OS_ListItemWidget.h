#pragma once

#include "ui/core/widget/UIWidgetListInterface.h"
#include "ui/core/widget/UIWidgetListItem.h"

namespace Wexel {

// The widget of an item of a list box, a drop-down list or a tree; its list shows it. It is a list
// itself, for the items of a node, and passes what they ask on to its own list, and so up to the
// tree. Check marks are not passed on: items inside nodes have none.
class OS_ListItemWidget final : public UIWidgetListItem, public UIWidgetListInterface {
 public:
  explicit OS_ListItemWidget(ElementBase& element);
  ~OS_ListItemWidget() override;

  // That of an item's element. Throws kInternalError while it has none.
  static OS_ListItemWidget& of(ElementBase& item);

  using UIWidgetListItem::getInterface;
  WidgetInterface* getInterface(WidgetInterfaceId id) override;

  std::unique_ptr<UIWidgetGState> createItemGState(UIWidgetListItem& item) override;
  void itemInserted(UIWidgetListItem& item, int32_t index) override;
  void itemRemoved(UIWidgetListItem& item, bool removeNativeRow) override;
  Size getItemPreferredSize(ElementBase& item) override;
  bool isItemExpanded(ElementBase& item) override;
  void setItemExpanded(ElementBase& item, bool expanded) override;
  bool isItemSelected(ElementBase& item) override;
  void setItemSelected(ElementBase& item, bool selected) override;
  void setItemEnabled(ElementBase& item, bool enabled) override;
  String getItemText(ElementBase& item) override;
  void setItemText(ElementBase& item, const String& text) override;
  void setItemImage(ElementBase& item, UIImage* image) override;
  void refreshItem(ElementBase& item) override;

 private:
  UIWidgetListInterface& getOwningList() const;
};

}  // namespace Wexel
