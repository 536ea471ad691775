/*
 * Keeps the item tree in items_ and its flattened, depth-first order in rows_, so that an item's
 * descendants directly follow it. Inserting and removing therefore move one contiguous block of
 * rows and edit one list of children. The root has an entry in items_ but no row, and its depth of
 * -1 puts top-level items at 0.
 */
#include "platform/carbon/browser/Outline.h"

#include <algorithm>

namespace carbon {
namespace {

// Searches from both ends, which is where lists mostly grow and shrink.
std::optional<int> indexIn(const std::vector<DataBrowserItemID>& ids, DataBrowserItemID id) {
  for (int front = 0, back = static_cast<int>(ids.size()) - 1; front <= back; ++front, --back) {
    if (ids[front] == id) return front;
    if (ids[back] == id) return back;
  }
  return std::nullopt;
}

}  // namespace

Outline::Outline() { items_[kDataBrowserNoItem].isOpen = true; }

std::optional<int> Outline::rowOf(ItemID id) const {
  return items_.contains(id) ? indexIn(rows_, id) : std::nullopt;
}

const Outline::Item* Outline::find(ItemID id) const {
  const auto found = items_.find(id);
  return found == items_.end() ? nullptr : &found->second;
}

void Outline::insert(ItemID container, ItemID id, const std::function<bool(ItemID)>& precedes) {
  const Item* known = find(id);
  // A known item can be moved among its siblings, but not to another container.
  if (known && known->container != container) return;
  const std::vector<ItemID> moved = known ? unlink(id) : std::vector{id};

  Item& parent = items_.at(container);
  // A binary search: the children must already be ordered so that those preceding the item come
  // first.
  const auto successor = std::ranges::partition_point(parent.children, precedes);
  const int row = successor == parent.children.end() ? endOf(container) : *rowOf(*successor);
  parent.children.insert(successor, id);
  rows_.insert(rows_.begin() + row, moved.begin(), moved.end());
  // Does nothing for a known item, which thus keeps its children and open state.
  items_.try_emplace(id, Item{.container = container, .depth = parent.depth + 1});
}

std::vector<Outline::ItemID> Outline::remove(ItemID id) {
  if (id == kDataBrowserNoItem || !find(id)) return {};
  const std::vector<ItemID> removed = unlink(id);
  for (const ItemID gone : removed) items_.erase(gone);
  return removed;
}

std::vector<Outline::ItemID> Outline::removeChildren(ItemID id) {
  const std::optional<int> row = rowOf(id);
  if (!row) return {};
  const std::vector<ItemID> removed = takeRows(*row + 1, endOf(id));
  for (const ItemID gone : removed) items_.erase(gone);
  items_.at(id).children.clear();
  return removed;
}

// Follows last children down to the deepest one. If A in row 0 contains B and C, and C contains D
// in row 3, the end of A is 4.
int Outline::endOf(ItemID id) const {
  while (!items_.at(id).children.empty()) id = items_.at(id).children.back();
  return id == kDataBrowserNoItem ? 0 : *rowOf(id) + 1;
}

std::vector<Outline::ItemID> Outline::unlink(ItemID id) {
  std::vector<ItemID> taken = takeRows(*rowOf(id), endOf(id));
  std::vector<ItemID>& siblings = items_.at(items_.at(id).container).children;
  siblings.erase(siblings.begin() + *indexIn(siblings, id));
  return taken;
}

std::vector<Outline::ItemID> Outline::takeRows(int first, int end) {
  std::vector<ItemID> taken(rows_.begin() + first, rows_.begin() + end);
  rows_.erase(rows_.begin() + first, rows_.begin() + end);
  return taken;
}

}  // namespace carbon
