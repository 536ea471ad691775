#pragma once

#include <map>
#include <optional>

#include "platform/carbon/menus/Menu.h"

namespace lifetime {
template <class T>
class Forever;
}

namespace carbon {

// The inserted menus, and the root menu that carries those of the menu bar.
class MenuList {
 public:
  static MenuList& instance();

  Menu& root() { return *root_.get(); }
  Menu* menu(MenuID id) const;

  void insert(Menu& menu, MenuID before);
  void remove(MenuID id);

  std::optional<MenuPlace> findCommand(MenuCommand command) const;

  // Searches `start` and, depth first, the submenus of those items for which `enter` holds.
  using ItemTest = std::function<bool(const MenuItem&)>;
  std::optional<MenuPlace> findItem(Menu& start, const ItemTest& wanted, const ItemTest& enter,
                                    int depth = 0) const;

 private:
  friend class lifetime::Forever<MenuList>;
  MenuList();

  CFRef<Menu*> root_;
  std::map<MenuID, CFRef<Menu*>> menus_;
};

}  // namespace carbon
