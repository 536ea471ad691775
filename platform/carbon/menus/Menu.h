#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/carbon/Menus.h"

namespace carbon {

struct MenuItem {
  QString text{};
  MenuItemAttributes attributes = 0;
  MenuCommand command = 0;  // Fixed once the item is in a menu.
  MenuID submenu = 0;
  int16_t mark = noMark;
  QIcon icon{};
  char16_t keyCharacter = 0;
  uint16_t virtualKey = 0;
  uint8_t modifiers = kMenuNoModifiers;
  uint64_t serial = 0;  // Names the item while others come and go.

  bool isSeparator() const { return attributes & kMenuItemAttrSeparator; }
  bool isEnabled() const { return !(attributes & kMenuItemAttrDisabled); }
  bool canBeChosen() const { return isEnabled() && !isSeparator(); }
};

class Menu;

// An item's place. It keeps the menu, but not the item, from going away.
struct MenuPlace {
  CFRef<Menu*> menu;
  MenuItemIndex index = 0;
};

// What a MenuRef points to: the model, of which a MenuPane shows a copy.
class Menu final : public OpaqueMenuRef {
 public:
  Menu(MenuID menuID, uint32_t menuAttributes);

  // The living menu behind a reference from outside, or null.
  static Menu* find(MenuRef menu);

  // The menus that have an item with this command.
  static std::vector<Menu*> holding(MenuCommand command);

  MenuItemIndex count() const { return static_cast<MenuItemIndex>(items_.size()); }

  // Null when there is no such item. Call `changed` after altering one.
  MenuItem* item(MenuItemIndex index);

  // The number of the first item that satisfies `wanted`, or 0.
  MenuItemIndex indexOf(const std::function<bool(const MenuItem&)>& wanted) const;
  MenuItemIndex indexOfSerial(uint64_t serial) const;

  void insert(MenuItemIndex after, MenuItem item);
  void remove(MenuItemIndex index);
  void changed();

  // Sends a command event for the item, if it has a command.
  void sendCommand(uint32_t kind, MenuItemIndex index, uint32_t context);

  const MenuID id;
  const uint32_t attributes;
  QString title;
  bool enabled = true;
  QSize size{0, 0};
  std::function<void()> onChange;

 private:
  ~Menu() override;

  std::vector<MenuItem> items_;
};

}  // namespace carbon
