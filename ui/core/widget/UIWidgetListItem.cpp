#include "ui/core/widget/UIWidgetListItem.h"

#include "ui/core/RuntimeError.h"
#include "ui/core/widget/UIWidgetGState.h"
#include "ui/core/widget/UIWidgetListInterface.h"
#include "ui/events/UIImage.h"

namespace Wexel {

UIWidgetListItem::UIWidgetListItem(ElementBase& element)
    : UIWidget(element), listWidget_(getParentWidget()) {
  setValid(false);
}

UIWidgetListItem::~UIWidgetListItem() {
  if (insertedIn_) insertedIn_->forgetItem(*this);
}

void UIWidgetListItem::insertIntoList(int32_t index) {
  UIWidgetListInterface* list = findList();
  if (!list) throw RuntimeError(kInternalError);
  itemGState_ = list->createItemGState(*this);
  const int32_t count = list->getItemCount();
  list->insertItem(*this, index < 0 || index > count ? count : index);
}

void UIWidgetListItem::detach(bool removeNativeRow) {
  if (!insertedIn_) return;
  setValid(false);

  // An item that is going has nobody to report to.
  const Code code = catchErrors(nullptr, [&] {
    if (auto* node = getInterface<UIWidgetListInterface>()) node->detachItems();
    if (insertedIn_) insertedIn_->removeItem(*this, removeNativeRow);
    return kOk;
  });
  ignoreCode(code, "what fails on the way out has nobody to tell");
}

void UIWidgetListItem::invalidate() {
  detach(true);
  UIWidget::invalidate();
}

UIWidgetListInterface* UIWidgetListItem::findList() const {
  return listWidget_ ? listWidget_->getInterface<UIWidgetListInterface>() : nullptr;
}

UIWidgetListInterface& UIWidgetListItem::requireList() const {
  UIWidgetListInterface* list = findList();
  if (!list) throw RuntimeError(kNotSupported);
  return *list;
}

UIWidgetGState& UIWidgetListItem::getGState() {
  return itemGState_ ? *itemGState_ : UIWidget::getGState();
}

UIImage* UIWidgetListItem::getImage() { return image_.get(); }

void UIWidgetListItem::setImage(UIImage* image) {
  UIWidgetListInterface& list = requireList();
  image_ = image;
  list.setItemImage(getElement(), image);
}

Size UIWidgetListItem::getPreferredSize() {
  return requireList().getItemPreferredSize(getElement());
}
bool UIWidgetListItem::isEnabled() { return requireList().isItemEnabled(getElement()); }
void UIWidgetListItem::setEnabled(bool enabled) {
  requireList().setItemEnabled(getElement(), enabled);
}
String UIWidgetListItem::getTitle() { return requireList().getItemText(getElement()); }
void UIWidgetListItem::setTitle(const String& title) {
  requireList().setItemText(getElement(), title);
}
bool UIWidgetListItem::isChecked() { return requireList().isItemChecked(getElement()); }
void UIWidgetListItem::setChecked(bool checked) {
  requireList().setItemChecked(getElement(), checked);
}
bool UIWidgetListItem::isExpanded() { return requireList().isItemExpanded(getElement()); }
void UIWidgetListItem::setExpanded(bool expanded) {
  requireList().setItemExpanded(getElement(), expanded);
}
bool UIWidgetListItem::isSelected() { return requireList().isItemSelected(getElement()); }
void UIWidgetListItem::setSelected(bool selected) {
  requireList().setItemSelected(getElement(), selected);
}
void UIWidgetListItem::refresh() { requireList().refreshItem(getElement()); }

}  // namespace Wexel
