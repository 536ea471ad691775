/*
 * Maps ids to the inserted menus and keeps the root menu, whose items name the menus of the menu
 * bar by id. Searches start from a menu and follow submenu ids through the map, or start from the
 * command index and leave out menus that are not inserted. The first use creates the application
 * menu and hooks up the shortcuts.
 */
#include "platform/carbon/menus/MenuList.h"

#include <errno.h>

#include "platform/carbon/core/Application.h"
#include "platform/carbon/menus/Shortcuts.h"
#include "platform/lifetime/Forever.h"

namespace carbon {
namespace {

// Submenus are named by id, so nothing keeps a menu from carrying itself.
constexpr int kDeepestSubmenu = 64;

CFRef<Menu*> makeApplicationMenu() {
  CFRef menu(new Menu(kApplicationMenuID, kMenuAttrCondenseSeparators));
  menu.get()->title = QString::fromLocal8Bit(program_invocation_short_name);
  // Disabled from the start; the item has to be enabled, for instance by command, before it can be
  // chosen.
  menu.get()->insert(0, {u"Preferences…"_qs, kMenuItemAttrDisabled, kHICommandPreferences});
  menu.get()->insert(1, {.attributes = kMenuItemAttrSeparator});
  menu.get()->insert(2, {.text = u"Quit"_qs, .command = kHICommandQuit, .keyCharacter = u'Q'});
  return menu;
}

MenuList::ItemTest carries(MenuID id) {
  return [id](const MenuItem& item) { return item.submenu == id; };
}

}  // namespace

MenuList& MenuList::instance() {
  static lifetime::Forever<MenuList> list;  // Never destroyed, as icons must not outlive Qt.
  return *list;
}

MenuList::MenuList() : root_(new Menu(0, 0)) {
  insert(*makeApplicationMenu().get(), 0);
  Application::instance().menuShortcutHandler = obeyMenuShortcut;
}

Menu* MenuList::menu(MenuID id) const {
  const auto found = menus_.find(id);
  return found == menus_.end() ? nullptr : found->second.get();
}

void MenuList::insert(Menu& menu, MenuID before) {
  // An id already in use keeps its first menu, and the new one is ignored.
  if (!menus_.try_emplace(menu.id, CFRef<Menu*>::retain(&menu)).second) return;
  if (before == kInsertHierarchicalMenu) return;

  // If `before` is carried by root item 3, the new item goes in after 2 and becomes item 3. An id
  // that is not found gives 0, which appends.
  const MenuItemIndex successor = root().indexOf(carries(before));
  menu.onChange = [this] { root().changed(); };
  root().insert(successor ? successor - 1 : root().count(), {.submenu = menu.id});
}

void MenuList::remove(MenuID id) {
  menus_.erase(id);
  // A submenu has no item in the root; the number is then 0, which removes nothing.
  root().remove(root().indexOf(carries(id)));
}

std::optional<MenuPlace> MenuList::findCommand(MenuCommand command) const {
  for (Menu* holder : Menu::holding(command)) {
    if (menu(holder->id) != holder) continue;
    return MenuPlace{CFRef<Menu*>::retain(holder), holder->indexOf([command](const MenuItem& item) {
                       return item.command == command;
                     })};
  }
  return std::nullopt;
}

std::optional<MenuPlace> MenuList::findItem(Menu& start, const ItemTest& wanted,
                                            const ItemTest& enter, int depth) const {
  for (MenuItemIndex index = 1; index <= start.count(); ++index) {
    const MenuItem& item = *start.item(index);
    if (wanted(item)) return MenuPlace{CFRef<Menu*>::retain(&start), index};

    Menu* submenu = menu(item.submenu);
    // `start` has depth 0, so a menu that carries itself is entered at most 64 times below it.
    if (!submenu || depth == kDeepestSubmenu || !enter(item)) continue;
    if (auto place = findItem(*submenu, wanted, enter, depth + 1)) return place;
  }
  return std::nullopt;
}

}  // namespace carbon
