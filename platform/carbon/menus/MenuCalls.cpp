/*
 * Implements the Carbon menu calls on top of Menu and MenuList. Most go through four helpers,
 * which turn a reference, and if need be an item number, into the model, return an error code when
 * there is none, and otherwise run a lambda on it. The changing helpers also call changed(),
 * through which the menu bar hears of it. Setters without a result drop the error code, so a bad
 * reference makes them do nothing.
 */
#include <QPixmap>

#include "platform/carbon/Menus.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/menus/MenuList.h"
#include "platform/carbon/qt/Image.h"

using carbon::Menu;
using carbon::MenuItem;
using carbon::MenuList;

namespace {

// `read` runs only for a living menu, so after an error the caller's output has not been written.
template <class Read>
OSStatus readMenu(MenuRef reference, Read read) {
  Menu* menu = Menu::find(reference);
  if (!menu) return menuInvalidErr;
  read(*menu);
  return noErr;
}

// For changes to the menu's own fields. Menu::insert and Menu::remove announce themselves, so
// calls that use them go through readMenu; going through here would announce the change twice.
template <class Change>
OSStatus changeMenu(MenuRef reference, Change change) {
  return readMenu(reference, [&](Menu& menu) {
    change(menu);
    menu.changed();
  });
}

// Item 0 counts as not found here, so calls in which 0 means the menu itself must deal with it
// first.
template <class Read>
OSStatus readItem(MenuRef reference, MenuItemIndex index, Read read) {
  Menu* menu = Menu::find(reference);
  if (!menu) return menuInvalidErr;
  MenuItem* item = menu->item(index);
  if (!item) return menuItemNotFoundErr;
  read(*item);
  return noErr;
}

template <class Change>
OSStatus changeItem(MenuRef reference, MenuItemIndex index, Change change) {
  return readItem(reference, index, [&](MenuItem& item) {
    change(item);
    Menu::find(reference)->changed();
  });
}

// Item 0 stands for the whole menu, which has a flag of its own; the flags of its items stay as
// they are.
OSStatus setEnabled(MenuRef menu, MenuItemIndex item, bool enabled) {
  if (item == 0) return changeMenu(menu, [&](Menu& model) { model.enabled = enabled; });
  if (enabled) return ChangeMenuItemAttributes(menu, item, 0, kMenuItemAttrDisabled);
  return ChangeMenuItemAttributes(menu, item, kMenuItemAttrDisabled, 0);
}

// The icon wins over the image. Content with neither gives an empty icon, which takes away the one
// the item had.
QIcon toIcon(const ControlButtonContentInfo& content) {
  if (content.iconRef) return carbon::toQIcon(content.iconRef.get());
  if (content.imageRef) return QPixmap::fromImage(carbon::toQImage(content.imageRef.get()));
  return {};
}

}  // namespace

// The new menu belongs to the caller and cannot be found by its id until InsertMenu has listed it.
OSStatus CreateNewMenu(MenuID id, uint32_t attributes, MenuRef* menu) {
  *menu = new Menu(id, attributes);
  return noErr;
}

bool IsValidMenu(MenuRef menu) { return Menu::find(menu) != nullptr; }

MenuID GetMenuID(MenuRef menu) { return IsValidMenu(menu) ? Menu::find(menu)->id : MenuID{0}; }

// The added reference passes to the caller, who has to release it.
MenuRef AcquireRootMenu() { return CFRef<MenuRef>::retain(&MenuList::instance().root()).release(); }

void InsertMenu(MenuRef menu, MenuID before) {
  readMenu(menu, [&](Menu& model) { MenuList::instance().insert(model, before); });
}

void DeleteMenu(MenuID id) { MenuList::instance().remove(id); }

// Finds inserted menus only, and adds no reference for the caller.
MenuRef GetMenuHandle(MenuID id) { return MenuList::instance().menu(id); }

OSStatus CopyMenuTitleAsCFString(MenuRef menu, CFStringRef* title) {
  return readMenu(menu, [&](Menu& model) { *title = carbon::createCFString(model.title); });
}

OSStatus SetMenuTitleWithCFString(MenuRef menu, CFStringRef title) {
  return changeMenu(menu, [&](Menu& model) { model.title = carbon::toQt(title); });
}

int16_t GetMenuWidth(MenuRef menu) {
  return carbon::toCoordinate(IsValidMenu(menu) ? Menu::find(menu)->size.width() : 0);
}

int16_t GetMenuHeight(MenuRef menu) {
  return carbon::toCoordinate(IsValidMenu(menu) ? Menu::find(menu)->size.height() : 0);
}

// A MenuPane reads this when it is made, as its least width, so a pane that already exists keeps
// the old one.
void SetMenuWidth(MenuRef menu, int16_t width) {
  changeMenu(menu, [&](Menu& model) { model.size.setWidth(width); });
}

void SetMenuHeight(MenuRef menu, int16_t height) {
  changeMenu(menu, [&](Menu& model) { model.size.setHeight(height); });
}

MenuItemIndex CountMenuItems(MenuRef menu) {
  return IsValidMenu(menu) ? Menu::find(menu)->count() : 0;
}

OSStatus InsertMenuItemTextWithCFString(MenuRef menu, CFStringRef text, MenuItemIndex after,
                                        MenuItemAttributes attributes, MenuCommand command) {
  return readMenu(menu, [&](Menu& model) {
    // The braces fill the first three fields of MenuItem in their declared order, so moving those
    // fields would break this call.
    model.insert(after, {carbon::toQt(text), attributes, command});
  });
}

void DeleteMenuItem(MenuRef menu, MenuItemIndex item) {
  readMenu(menu, [&](Menu& model) { model.remove(item); });
}

// A given menu is searched together with its submenus, disabled ones included; null searches the
// inserted menus through the command index. Either output may be null. The menu handed back
// carries no reference for the caller.
OSStatus GetIndMenuItemWithCommandID(MenuRef menu, MenuCommand command, MenuRef* foundMenu,
                                     MenuItemIndex* foundItem) {
  if (menu && !IsValidMenu(menu)) return menuInvalidErr;
  const MenuList& list = MenuList::instance();
  const auto hasCommand = [command](const MenuItem& item) { return item.command == command; };
  const auto place =
      menu ? list.findItem(*Menu::find(menu), hasCommand, [](const MenuItem&) { return true; })
           : list.findCommand(command);
  if (!place) return menuItemNotFoundErr;
  if (foundMenu) *foundMenu = place->menu.get();
  if (foundItem) *foundItem = place->index;
  return noErr;
}

OSStatus GetMenuItemCommandID(MenuRef menu, MenuItemIndex item, MenuCommand* command) {
  return readItem(menu, item, [&](MenuItem& model) { *command = model.command; });
}

OSStatus GetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID* submenu) {
  return readItem(menu, item, [&](MenuItem& model) { *submenu = model.submenu; });
}

OSStatus SetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID submenu) {
  return changeItem(menu, item, [&](MenuItem& model) { model.submenu = submenu; });
}

OSStatus CopyMenuItemTextAsCFString(MenuRef menu, MenuItemIndex item, CFStringRef* text) {
  return readItem(menu, item, [&](MenuItem& model) { *text = carbon::createCFString(model.text); });
}

OSStatus SetMenuItemTextWithCFString(MenuRef menu, MenuItemIndex item, CFStringRef text) {
  return changeItem(menu, item, [&](MenuItem& model) { model.text = carbon::toQt(text); });
}

OSStatus ChangeMenuItemAttributes(MenuRef menu, MenuItemIndex item, MenuItemAttributes set,
                                  MenuItemAttributes clear) {
  // Clearing comes last, so a bit in both masks ends up cleared: attributes 1 with set 6 and clear
  // 3 give 7, then 4.
  return changeItem(menu, item,
                    [&](MenuItem& model) { model.attributes = (model.attributes | set) & ~clear; });
}

OSStatus SetMenuItemIconHandle(MenuRef menu, MenuItemIndex item,
                               const ControlButtonContentInfo& content) {
  return changeItem(menu, item, [&](MenuItem& model) { model.icon = toIcon(content); });
}

void GetItemMark(MenuRef menu, MenuItemIndex item, int16_t* mark) {
  *mark = noMark;
  // If the read fails, the mark stays at the noMark set above.
  readItem(menu, item, [&](MenuItem& model) { *mark = model.mark; });
}

void SetItemMark(MenuRef menu, MenuItemIndex item, int16_t mark) {
  changeItem(menu, item, [&](MenuItem& model) { model.mark = mark; });
}

void CheckMenuItem(MenuRef menu, MenuItemIndex item, bool checked) {
  SetItemMark(menu, item, checked ? checkMark : noMark);
}

OSStatus CopyMenuItemData(MenuRef menu, MenuItemIndex item, MenuItemDataRec* data) {
  if (data->whichData != kMenuItemDataEnabled) return paramErr;
  if (item == 0) return readMenu(menu, [&](Menu& model) { data->enabled = model.enabled; });
  // Reports the item's own flag, even when the menu around it is disabled.
  return readItem(menu, item, [&](MenuItem& model) { data->enabled = model.isEnabled(); });
}

OSStatus SetMenuItemData(MenuRef menu, MenuItemIndex item, const MenuItemDataRec* data) {
  return data->whichData == kMenuItemDataEnabled ? setEnabled(menu, item, data->enabled) : paramErr;
}

void EnableMenuItem(MenuRef menu, MenuItemIndex item) { setEnabled(menu, item, true); }

void DisableMenuItem(MenuRef menu, MenuItemIndex item) { setEnabled(menu, item, false); }

void EnableMenuCommand(MenuRef menu, MenuCommand command) {
  MenuItemIndex item = 0;
  // The search overwrites `menu` with the menu that holds the item, perhaps a submenu, because the
  // number counts only there.
  if (GetIndMenuItemWithCommandID(menu, command, &menu, &item) == noErr) EnableMenuItem(menu, item);
}

// Sets just one of the two fields. Which of them the shortcut goes by depends on
// kMenuItemAttrUseVirtualKey, which is left alone here.
OSStatus SetMenuItemCommandKey(MenuRef menu, MenuItemIndex item, bool isVirtualKey, uint16_t key) {
  return changeItem(menu, item, [&](MenuItem& model) {
    if (isVirtualKey) {
      model.virtualKey = key;
    } else {
      model.keyCharacter = key;
    }
  });
}

OSStatus SetMenuItemModifiers(MenuRef menu, MenuItemIndex item, uint8_t modifiers) {
  return changeItem(menu, item, [&](MenuItem& model) { model.modifiers = modifiers; });
}
