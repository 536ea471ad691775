#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/carbon/DataBrowser.h"

namespace carbon {

// The rows of a data browser: a tree of the items that have one, and their order on the screen.
class Outline {
 public:
  using ItemID = DataBrowserItemID;

  struct Item {
    ItemID container = kDataBrowserNoItem;
    int depth = -1;
    bool isOpen = false;
    std::vector<ItemID> children{};
  };

  Outline();

  const std::vector<ItemID>& rows() const { return rows_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  std::optional<int> rowOf(ItemID id) const;

  // Null for an item without a row. The root is kDataBrowserNoItem, and always open.
  const Item* find(ItemID id) const;

  // Puts the item, with what it contains, in front of the first sibling that `precedes` it not.
  void insert(ItemID container, ItemID id, const std::function<bool(ItemID sibling)>& precedes);

  // Both answer the items that lost their rows.
  std::vector<ItemID> remove(ItemID id);
  std::vector<ItemID> removeChildren(ItemID id);

  void setOpen(ItemID id, bool open) { items_.at(id).isOpen = open; }

 private:
  // The row behind the last one that the item contains.
  int endOf(ItemID id) const;

  // Takes the item out of its container, and answers its rows, which are taken out too.
  std::vector<ItemID> unlink(ItemID id);
  std::vector<ItemID> takeRows(int first, int end);

  std::unordered_map<ItemID, Item> items_;
  std::vector<ItemID> rows_;
};

}  // namespace carbon
