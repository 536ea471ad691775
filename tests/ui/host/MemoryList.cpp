/*
 * Keeps lists, drop-down lists and trees in memory for tests to inspect. The selection is not
 * stored in the list: each row has its own flag, and the list gathers the flagged rows by walking
 * the tree whenever it is asked. Rows enter the list in their constructor.
 */
#include "tests/ui/host/MemoryList.h"

#include <algorithm>

#include "ui/core/widget/UIWidgetListItemGState.h"
#include "ui/elements/lists/ListItemElement.h"

namespace Wexel {

Array MemoryRows::getRows() const {
  Array rows;
  for (UIWidgetListItem* item : getItems()) rows.set(item->getIndex(), item->getTitle());
  return rows;
}

// Appends each row before its own children, which gives the order seen on screen in a fully
// expanded tree. Rows are sorted by index first, so the order of getItems() does not matter.
void MemoryRows::collectItems(std::vector<MemoryListItem*>& items) const {
  auto rows = getItems();
  std::ranges::sort(rows, {}, &UIWidgetListItem::getIndex);
  for (UIWidgetListItem* row : rows) {
    // Valid because the toolkit's factory creates a MemoryListItem for every list item.
    auto* item = static_cast<MemoryListItem*>(row);
    items.push_back(item);
    item->collectItems(items);
  }
}

std::unique_ptr<UIWidgetGState> MemoryRows::createItemGState(UIWidgetListItem& item) {
  return std::make_unique<UIWidgetListItemGState>(item);
}

// For example, "abc" takes 3 * 7 = 21 by 20.
Size MemoryRows::getItemPreferredSize(ElementBase& item) {
  return {7 * item.getProperty(PropertyID::kText).getString().length(), 20};
}

KtCore::PropertyList MemoryList::getState() {
  Array selection;
  for (ElementBase* item : getSelection().items) selection.push(item);

  auto state = MemoryWidget::getState();
  state.insert(state.end(), {{"rows", getRows()},
                             {"selection", selection},
                             {"itemSize", Array{itemSize_.width, itemSize_.height}},
                             {"columnTitles", titles_},
                             {"columnWidths", widths_}});
  return state;
}

UIWidgetListInterface::Selection MemoryList::getSelection() {
  std::vector<MemoryListItem*> rows;
  collectItems(rows);
  Selection selection = {{}, getElement().getCreationProperty("multiselect").getBool()};
  for (MemoryListItem* row : rows) {
    if (row->isSelected()) selection.items.push_back(&row->getElement());
  }
  return selection;
}

// An empty list clears the selection. Otherwise a single-selection list drops the old item and
// takes the first given, while a multiple one adds: with a selected, passing b leaves a and b.
// Returns whether the selection differs afterwards, so choosing the selected item again gives
// false.
bool MemoryList::setSelection(const std::vector<ElementBase*>& items) {
  const Selection before = getSelection();
  if (items.empty() || !before.isMultiple) {
    for (ElementBase* item : before.items) {
      static_cast<MemoryListItem*>(item->getWidget())->setSelected(false);
    }
  }
  for (ElementBase* item : items) {
    // An item that has no widget is skipped. In a single-selection list the loop ends even then,
    // and the next item is not tried.
    if (auto* row = static_cast<MemoryListItem*>(item->getWidget())) row->setSelected(true);
    if (!before.isMultiple) break;
  }
  return getSelection().items != before.items;
}

// The element must be a ListItemElement that already knows its index, since the row takes that
// position at once.
MemoryListItem::MemoryListItem(ElementBase& element) : UIWidgetListItem(element) {
  insertIntoList(static_cast<ListItemElement&>(element).getIndex());
}

KtCore::PropertyList MemoryListItem::getState() {
  return {{"title", title_},       {"index", getIndex()},   {"checked", checked_},
          {"expanded", expanded_}, {"selected", selected_}, {"image", getImage()},
          {"rows", getRows()}};
}

}  // namespace Wexel
