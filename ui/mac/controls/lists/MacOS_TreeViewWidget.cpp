/*
 * Adds nesting to the list box. The data browser asks `getItemData` whether a row can open, and
 * reports opening and closing to `handleItemNotification`. That stores the new state in the
 * element, tells scripts, and after an opening adds the rows that the children still lack.
 */
#include "ui/mac/controls/lists/MacOS_TreeViewWidget.h"

#include "ui/elements/lists/ListItemElement.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/controls/lists/OS_ListItemWidget.h"

namespace Wexel {
namespace {

bool isNode(ElementBase& element) {
  const auto* item = dynamic_cast<ListItemElement*>(&element);
  return item && item->getValidParent() && item->getItemType() == ListItemElement::ItemType::kNode;
}

}  // namespace

MacOS_TreeViewWidget::MacOS_TreeViewWidget(ElementBase& element)
    : OS_ListBoxWidget(element, kDataBrowserDisclosureWidth) {
  // The base constructor has already created the columns, so the first one exists by now and can
  // carry the triangles.
  checkOSStatus(SetDataBrowserListViewDisclosureColumn(getControl(), ListLayout::kFirstColumn));
}

bool MacOS_TreeViewWidget::isItemExpanded(ElementBase& item) {
  // An item without a row leaves this at 0 and so counts as closed.
  DataBrowserItemState state = 0;
  GetDataBrowserItemState(getControl(), idOf(item), &state);
  return state & kDataBrowserContainerIsOpen;
}

void MacOS_TreeViewWidget::setItemExpanded(ElementBase& item, bool expanded) {
  checkOSStatus(expanded ? OpenDataBrowserContainer(getControl(), idOf(item))
                         : CloseDataBrowserContainer(getControl(), idOf(item)));
}

OSStatus MacOS_TreeViewWidget::getItemData(DataBrowserItemID id, DataBrowserPropertyID property,
                                           DataBrowserItemData& data) {
  if (property != kDataBrowserItemIsContainerProperty) {
    return OS_ListBoxWidget::getItemData(id, property, data);
  }
  // The root has no item widget behind its id, so it must be ruled out before `itemOf` follows the
  // id as a pointer.
  data.flag = id != kDataBrowserNoItem && isNode(itemOf(id).getElement());
  return noErr;
}

void MacOS_TreeViewWidget::handleItemNotification(DataBrowserItemID id,
                                                  DataBrowserItemNotification notification) {
  const bool opened = notification == kDataBrowserContainerOpened;
  if (id == kDataBrowserNoItem || (!opened && notification != kDataBrowserContainerClosing)) {
    return OS_ListBoxWidget::handleItemNotification(id, notification);
  }

  // The reference keeps the element alive while the handler runs, as it is used again afterwards.
  const Ref node = &itemOf(id).getElement();
  if (!isItemEnabled(*node)) return;
  reportExpansion(*node, opened);
  if (opened) addMissingRows(*node);
}

void MacOS_TreeViewWidget::reportExpansion(ElementBase& node, bool expanded) {
  node.setStoredValue(PropertyID::kExpanded, expanded);
  Variant result = expanded;
  ignoreCode(callHandler(expanded ? "onExpand" : "onCollapse", {&node}, result, nullptr),
             kEventHappened);
}

// Nodes inside lost their rows with the others; those that count as expanded open again.
void MacOS_TreeViewWidget::addMissingRows(ElementBase& node) {
  const ElementList children = node.getChildren();
  for (const Ref<ElementBase>& child : children) {
    DataBrowserItemState state = 0;
    if (!child->getWidget()) continue;
    // A child that was inserted during "onExpand" may have its row already, and must not get a
    // second one. An error here means that there is no row.
    if (GetDataBrowserItemState(getControl(), idOf(*child), &state) == noErr) continue;
    addRow(OS_ListItemWidget::of(*child));
  }
  // A separate pass, so that all siblings have rows before one opens. Opening a child comes back
  // through `handleItemNotification`, which fills the next level in the same way.
  for (const Ref<ElementBase>& child : children) {
    if (child->getWidget() && child->getProperty(PropertyID::kExpanded).getBool()) {
      setItemExpanded(*child, true);
    }
  }
}

}  // namespace Wexel
