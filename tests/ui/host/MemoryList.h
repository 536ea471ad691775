#pragma once

#include "tests/ui/host/MemoryWidget.h"
#include "ui/core/widget/UIWidgetListInterface.h"
#include "ui/core/widget/UIWidgetListItem.h"

namespace Wexel {

class MemoryListItem;

// The rows of a list or of a node. An item is 7 wide per character and 20 high.
class MemoryRows : public UIWidgetListInterface {
 public:
  // The texts, by index.
  Array getRows() const;

  // Those of nodes included, from the top down.
  void collectItems(std::vector<MemoryListItem*>& items) const;

  std::unique_ptr<UIWidgetGState> createItemGState(UIWidgetListItem& item) override;
  Size getItemPreferredSize(ElementBase& item) override;
  void setItemEnabled(ElementBase&, bool) override {}
  void setItemImage(ElementBase&, UIImage*) override {}
  void refreshItem(ElementBase&) override {}
  void revealItem(UIWidgetListItem&) override {}
};

// A list box, a drop-down list or a tree. With "multiselect", selecting adds to the selection.
class MemoryList final : public MemoryWidget, public MemoryRows {
 public:
  using MemoryWidget::MemoryWidget;

  WidgetInterface* getInterface(WidgetInterfaceId id) override {
    return id == kID ? this : MemoryWidget::getInterface(id);
  }

  KtCore::PropertyList getState() override;
  Size getItemSize() override { return itemSize_; }
  void setItemSize(Size size) override { itemSize_ = size; }
  void setColumnTitle(int32_t column, const String& title) override { titles_.set(column, title); }
  void setColumnWidth(int32_t column, int32_t width) override { widths_.set(column, width); }
  Selection getSelection() override;
  bool setSelection(const std::vector<ElementBase*>& items) override;

 private:
  Size itemSize_ = {80, 20};
  Array titles_;
  Array widths_;
};

class MemoryListItem final : public UIWidgetListItem, public MemoryRows {
 public:
  explicit MemoryListItem(ElementBase& element);
  ~MemoryListItem() override { detach(true); }

  WidgetInterface* getInterface(WidgetInterfaceId id) override {
    return id == kID ? this : nullptr;
  }

  KtCore::PropertyList getState();
  String getTitle() override { return title_; }
  void setTitle(const String& title) override { title_ = title; }
  bool isChecked() override { return checked_; }
  void setChecked(bool checked) override { checked_ = checked; }
  bool isExpanded() override { return expanded_; }
  void setExpanded(bool expanded) override { expanded_ = expanded; }
  bool isSelected() override { return selected_; }
  void setSelected(bool selected) override { selected_ = selected; }

 private:
  String title_;
  bool checked_ = false;
  bool expanded_ = false;
  bool selected_ = false;
};

}  // namespace Wexel
