#pragma once

#include <memory>
#include <vector>

#include "ui/core/Types.h"
#include "ui/core/widget/WidgetInterface.h"

namespace Wexel {

class ElementBase;
class UIImage;
class UIWidgetGState;
class UIWidgetListItem;

// What the widget of a list, or of a tree's node, can do. This class keeps the item widgets and
// their indexes; the subclass shows them. What it does not override throws kNotSupported.
//
// Items are not owned. Either side may be destroyed first, and is then forgotten by the other.
class UIWidgetListInterface : public WidgetInterface {
 public:
  static constexpr auto kID = WidgetInterfaceId::kList;

  ~UIWidgetListInterface() override;

  virtual Size getItemSize();
  virtual void setItemSize(Size size);
  virtual void setColumnTitle(int32_t column, const String& title);
  virtual void setColumnWidth(int32_t column, int32_t width);

  struct Selection {
    std::vector<ElementBase*> items;
    bool isMultiple = false;  // whether the list allows several
  };

  virtual Selection getSelection();

  // Selects these items, and answers whether that changed anything. A list that allows several adds
  // them to what it has selected; no items clears the selection.
  virtual bool setSelection(const std::vector<ElementBase*>& items);

  // In the order of their insertion, which is not that of their indexes.
  const std::vector<UIWidgetListItem*>& getItems() const { return items_; }
  int32_t getItemCount() const { return static_cast<int32_t>(items_.size()); }
  UIWidgetListItem& getItem(int32_t position) const { return *items_.at(position); }

  // Gives the item its index, from 0 to the item count, makes it valid and moves later items down.
  virtual void insertItem(UIWidgetListItem& item, int32_t index);

  // Makes the item invalid and moves later items up.
  virtual void removeItem(UIWidgetListItem& item, bool removeNativeRow);

  // Has every item's element let go of its widget.
  void detachItems();

  virtual std::unique_ptr<UIWidgetGState> createItemGState(UIWidgetListItem& item);
  virtual void revealItem(UIWidgetListItem& item);

  // What an item's widget asks of its list, naming its element.
  virtual Size getItemPreferredSize(ElementBase& item);
  virtual bool isItemChecked(ElementBase& item);
  virtual void setItemChecked(ElementBase& item, bool checked);
  virtual bool isItemExpanded(ElementBase& item);
  virtual void setItemExpanded(ElementBase& item, bool expanded);
  virtual bool isItemSelected(ElementBase& item);
  virtual void setItemSelected(ElementBase& item, bool selected);
  virtual bool isItemEnabled(ElementBase& item);  // by default the element's "enabled"
  virtual void setItemEnabled(ElementBase& item, bool enabled);
  virtual String getItemText(ElementBase& item);
  virtual void setItemText(ElementBase& item, const String& text);
  virtual void setItemImage(ElementBase& item, UIImage* image);
  virtual void refreshItem(ElementBase& item);

  // Where the subclass adds and removes native rows. The indexes are up to date by then. A node
  // passes both on to its tree.
  virtual void itemInserted(UIWidgetListItem& item, int32_t index);
  virtual void itemRemoved(UIWidgetListItem& item, bool removeNativeRow);

 private:
  friend class UIWidgetListItem;

  void forgetItem(UIWidgetListItem& item);

  std::vector<UIWidgetListItem*> items_;
};

}  // namespace Wexel
