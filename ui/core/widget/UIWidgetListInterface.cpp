#include "ui/core/widget/UIWidgetListInterface.h"

#include <algorithm>

#include "ui/core/element/ElementBase.h"
#include "ui/core/widget/UIWidgetGState.h"
#include "ui/core/widget/UIWidgetListItem.h"

namespace Wexel {
namespace {

[[noreturn]] void refuse() { throw RuntimeError(kNotSupported); }

}  // namespace

UIWidgetListInterface::~UIWidgetListInterface() {
  for (UIWidgetListItem* item : items_) {
    item->insertedIn_ = nullptr;
    item->listWidget_ = nullptr;
    item->setValid(false);
  }
}

void UIWidgetListInterface::insertItem(UIWidgetListItem& item, int32_t index) {
  if (index < getItemCount()) {
    for (UIWidgetListItem* other : items_) {
      if (other->index_ >= index) ++other->index_;
    }
  }
  items_.push_back(&item);
  item.index_ = index;
  item.insertedIn_ = this;
  item.setValid(true);
  itemInserted(item, index);
}

void UIWidgetListInterface::removeItem(UIWidgetListItem& item, bool removeNativeRow) {
  if (item.insertedIn_ != this) return;
  forgetItem(item);
  item.invalidate();
  itemRemoved(item, removeNativeRow);
  item.listWidget_ = nullptr;
}

// Costs next to nothing for the last item, from which whole lists are emptied.
void UIWidgetListInterface::forgetItem(UIWidgetListItem& item) {
  items_.erase(std::find(items_.rbegin(), items_.rend(), &item).base() - 1);
  item.insertedIn_ = nullptr;
  if (item.index_ >= getItemCount()) return;
  for (UIWidgetListItem* other : items_) {
    if (other->index_ > item.index_) --other->index_;
  }
}

void UIWidgetListInterface::detachItems() {
  for (int32_t left = getItemCount(); left > 0; left = std::min(left - 1, getItemCount())) {
    getItem(left - 1).getElement().detachWidget();
  }
}

void UIWidgetListInterface::itemInserted(UIWidgetListItem&, int32_t) {}

void UIWidgetListInterface::itemRemoved(UIWidgetListItem&, bool) {}

bool UIWidgetListInterface::isItemEnabled(ElementBase& item) {
  const Variant enabled = item.getProperty(PropertyID::kEnabled);
  return !enabled.isDefined() || enabled.getBool();
}

Size UIWidgetListInterface::getItemSize() { refuse(); }
void UIWidgetListInterface::setItemSize(Size) { refuse(); }
void UIWidgetListInterface::setColumnTitle(int32_t, const String&) { refuse(); }
void UIWidgetListInterface::setColumnWidth(int32_t, int32_t) { refuse(); }
UIWidgetListInterface::Selection UIWidgetListInterface::getSelection() { refuse(); }
bool UIWidgetListInterface::setSelection(const std::vector<ElementBase*>&) { refuse(); }
std::unique_ptr<UIWidgetGState> UIWidgetListInterface::createItemGState(UIWidgetListItem&) {
  refuse();
}
void UIWidgetListInterface::revealItem(UIWidgetListItem&) { refuse(); }
Size UIWidgetListInterface::getItemPreferredSize(ElementBase&) { refuse(); }
bool UIWidgetListInterface::isItemChecked(ElementBase&) { refuse(); }
void UIWidgetListInterface::setItemChecked(ElementBase&, bool) { refuse(); }
bool UIWidgetListInterface::isItemExpanded(ElementBase&) { refuse(); }
void UIWidgetListInterface::setItemExpanded(ElementBase&, bool) { refuse(); }
bool UIWidgetListInterface::isItemSelected(ElementBase&) { refuse(); }
void UIWidgetListInterface::setItemSelected(ElementBase&, bool) { refuse(); }
void UIWidgetListInterface::setItemEnabled(ElementBase&, bool) { refuse(); }
String UIWidgetListInterface::getItemText(ElementBase&) { refuse(); }
void UIWidgetListInterface::setItemText(ElementBase&, const String&) { refuse(); }
void UIWidgetListInterface::setItemImage(ElementBase&, UIImage*) { refuse(); }
void UIWidgetListInterface::refreshItem(ElementBase&) { refuse(); }

}  // namespace Wexel
