/*
 * Ties an item to the list that shows it and lets the item act as a list for items of its own. The
 * constructor enters the item into its list and the destructor detaches it. In between, a list
 * call made on this widget goes to the owning list with its arguments unchanged, so it climbs from
 * node to node until it reaches a list that does the work.
 */
#include "ui/mac/controls/lists/OS_ListItemWidget.h"

#include "ui/core/widget/UIWidgetGState.h"
#include "ui/elements/lists/ListItemElement.h"

namespace Wexel {

OS_ListItemWidget::OS_ListItemWidget(ElementBase& element) : UIWidgetListItem(element) {
  // An element that is not a ListItemElement has no index to give and is inserted with -1.
  const auto* item = dynamic_cast<ListItemElement*>(&element);
  insertIntoList(item ? item->getIndex() : -1);
}

// An item that was removed has left its list already. One that has not is going with the list.
OS_ListItemWidget::~OS_ListItemWidget() { detach(/*removeNativeRow=*/false); }

OS_ListItemWidget& OS_ListItemWidget::of(ElementBase& item) {
  // A missing widget and one of another class both give null here, and so the same error.
  auto* widget = dynamic_cast<OS_ListItemWidget*>(item.getWidget());
  if (!widget) throw RuntimeError(kInternalError);
  return *widget;
}

WidgetInterface* OS_ListItemWidget::getInterface(WidgetInterfaceId id) {
  if (id == UIWidgetListInterface::kID) return static_cast<UIWidgetListInterface*>(this);
  return UIWidgetListItem::getInterface(id);
}

UIWidgetListInterface& OS_ListItemWidget::getOwningList() const {
  // With item C in node B, and B in node A of a tree, a call about C arrives at B, goes on to A
  // and then to the tree. An item outside a list, or in one without this interface, throws.
  auto* list = getListWidget() ? getListWidget()->getInterface<UIWidgetListInterface>() : nullptr;
  if (!list) throw RuntimeError(kInternalError);
  return *list;
}

std::unique_ptr<UIWidgetGState> OS_ListItemWidget::createItemGState(UIWidgetListItem& item) {
  return getOwningList().createItemGState(item);
}

// The index is not adjusted on the way up: it stays the position that the caller gave.
void OS_ListItemWidget::itemInserted(UIWidgetListItem& item, int32_t index) {
  getOwningList().itemInserted(item, index);
}

void OS_ListItemWidget::itemRemoved(UIWidgetListItem& item, bool removeNativeRow) {
  getOwningList().itemRemoved(item, removeNativeRow);
}

Size OS_ListItemWidget::getItemPreferredSize(ElementBase& item) {
  return getOwningList().getItemPreferredSize(item);
}

bool OS_ListItemWidget::isItemExpanded(ElementBase& item) {
  return getOwningList().isItemExpanded(item);
}

void OS_ListItemWidget::setItemExpanded(ElementBase& item, bool expanded) {
  getOwningList().setItemExpanded(item, expanded);
}

bool OS_ListItemWidget::isItemSelected(ElementBase& item) {
  return getOwningList().isItemSelected(item);
}

void OS_ListItemWidget::setItemSelected(ElementBase& item, bool selected) {
  getOwningList().setItemSelected(item, selected);
}

void OS_ListItemWidget::setItemEnabled(ElementBase& item, bool enabled) {
  getOwningList().setItemEnabled(item, enabled);
}

String OS_ListItemWidget::getItemText(ElementBase& item) {
  return getOwningList().getItemText(item);
}

void OS_ListItemWidget::setItemText(ElementBase& item, const String& text) {
  getOwningList().setItemText(item, text);
}

void OS_ListItemWidget::setItemImage(ElementBase& item, UIImage* image) {
  getOwningList().setItemImage(item, image);
}

void OS_ListItemWidget::refreshItem(ElementBase& item) { getOwningList().refreshItem(item); }

}  // namespace Wexel
