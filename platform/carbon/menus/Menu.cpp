/*
 * Holds the items of each menu and, in one index for the whole process, which menus are alive and
 * which have an item with a given command. Inserting and removing items updates that index and
 * then announces the change through onChange. Item numbers start at 1 and shift as items come and
 * go; a serial finds the item again afterwards.
 */
#include "platform/carbon/menus/Menu.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/carbon/core/Application.h"
#include "platform/carbon/core/Event.h"
#include "platform/lifetime/Forever.h"

namespace carbon {
namespace {

struct Index {
  std::unordered_set<MenuRef> living;
  std::unordered_multimap<MenuCommand, Menu*> byCommand;
  uint64_t lastSerial = 0;
};

// Never destroyed: menus may be released while the process exits.
Index& menuIndex() {
  static lifetime::Forever<Index> index;
  return *index;
}

// Drops a single entry, since the index has one for each item: a menu with two items of the same
// command keeps the other. Command 0 is not indexed, so it finds nothing.
void forgetCommand(MenuCommand command, const Menu* menu) {
  const auto [first, last] = menuIndex().byCommand.equal_range(command);
  const auto entry = std::find_if(first, last, [&](const auto& e) { return e.second == menu; });
  if (entry != last) menuIndex().byCommand.erase(entry);
}

}  // namespace

Menu::Menu(MenuID menuID, uint32_t menuAttributes) : id(menuID), attributes(menuAttributes) {
  menuIndex().living.insert(this);
}

Menu::~Menu() {
  for (const MenuItem& item : items_) forgetCommand(item.command, this);
  menuIndex().living.erase(this);
}

Menu* Menu::find(MenuRef menu) {
  return menuIndex().living.contains(menu) ? static_cast<Menu*>(menu) : nullptr;
}

std::vector<Menu*> Menu::holding(MenuCommand command) {
  std::vector<Menu*> menus;
  const auto [first, last] = menuIndex().byCommand.equal_range(command);
  for (auto entry = first; entry != last; ++entry) menus.push_back(entry->second);
  return menus;
}

MenuItem* Menu::item(MenuItemIndex index) {
  return index >= 1 && index <= count() ? &items_[index - 1] : nullptr;
}

MenuItemIndex Menu::indexOf(const std::function<bool(const MenuItem&)>& wanted) const {
  const auto found = std::ranges::find_if(items_, wanted);
  return found == items_.end() ? 0 : static_cast<MenuItemIndex>(found - items_.begin()) + 1;
}

MenuItemIndex Menu::indexOfSerial(uint64_t serial) const {
  return indexOf([serial](const MenuItem& item) { return item.serial == serial; });
}

// With `after` 0 the item comes first; in a menu of 3 items, 10 is clamped to 3 and appends.
// Serials start at 1, so 0 names no item.
void Menu::insert(MenuItemIndex after, MenuItem item) {
  item.serial = ++menuIndex().lastSerial;
  if (item.command) menuIndex().byCommand.emplace(item.command, this);
  items_.insert(items_.begin() + std::clamp(after, 0, count()), std::move(item));
  changed();
}

void Menu::remove(MenuItemIndex index) {
  if (!item(index)) return;
  forgetCommand(item(index)->command, this);
  items_.erase(items_.begin() + index - 1);
  changed();
}

void Menu::changed() {
  if (onChange) onChange();
}

void Menu::sendCommand(uint32_t kind, MenuItemIndex index, uint32_t context) {
  const MenuItem* sender = item(index);
  // Disabled items pass, so that a status update can reach a handler that enables them.
  if (!sender || !sender->command || sender->isSeparator()) return;

  // A handler may release the menu, which the command holds only as a bare pointer.
  const auto kept = CFRef<Menu*>::retain(this);
  const OwnedEvent event = CreateEvent(kEventClassCommand, kind);
  event->set(kEventParamDirectObject, typeHICommand,
             HICommand{kHICommandFromMenu, sender->command, this, index});
  event->set(kEventParamMenuContext, typeUInt32, context);
  userFocusTarget().sendUpwards(*event);
}

}  // namespace carbon
