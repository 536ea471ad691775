#pragma once

#include "ui/mac/controls/lists/OS_ListBoxWidget.h"

namespace Wexel {

// A list box whose nodes open and close. The items of a node have rows while it is open. Scripts
// hear "onExpand" before those rows are added, so a node may be filled from there.
class MacOS_TreeViewWidget final : public OS_ListBoxWidget {
 public:
  explicit MacOS_TreeViewWidget(ElementBase& element);

  bool isItemExpanded(ElementBase& item) override;
  void setItemExpanded(ElementBase& item, bool expanded) override;

 private:
  OSStatus getItemData(DataBrowserItemID id, DataBrowserPropertyID property,
                       DataBrowserItemData& data) override;
  void handleItemNotification(DataBrowserItemID id,
                              DataBrowserItemNotification notification) override;

  void reportExpansion(ElementBase& node, bool expanded);
  void addMissingRows(ElementBase& node);
};

}  // namespace Wexel
