#pragma once

// Menus and their commands.
//
// A menu that has been inserted can be found by its id, and its items by their commands. The root
// menu is the menu bar: each of its items carries a menu, the first one the application menu with
// its Preferences and Quit commands.
//
// Before a menu opens, and before a shortcut is obeyed, each command gets
// kEventCommandUpdateStatus; a choice sends kEventCommandProcess. Both start at the keyboard focus
// and climb to the application.

#include "platform/carbon/Commands.h"
#include "platform/carbon/Icons.h"
#include "platform/corefoundation/CFString.h"

constexpr OSStatus menuNotFoundErr = -5620;
constexpr OSStatus menuItemNotFoundErr = -5622;
constexpr OSStatus menuInvalidErr = -5623;

// --- Menus ---------------------------------------------------------------------------------------

using MenuID = int16_t;
constexpr MenuID kApplicationMenuID = -16384;

// Separators at either end of the menu, or next to another, are not shown.
constexpr uint32_t kMenuAttrCondenseSeparators = 0x20;

OSStatus CreateNewMenu(MenuID id, uint32_t attributes, MenuRef* menu);
bool IsValidMenu(MenuRef menu);
MenuID GetMenuID(MenuRef menu);

// The caller releases it.
MenuRef AcquireRootMenu();

// Retains the menu. `before` is the id of a menu in the menu bar, 0 for the bar's end, or
// kInsertHierarchicalMenu for a submenu or popup menu.
constexpr MenuID kInsertHierarchicalMenu = -1;
void InsertMenu(MenuRef menu, MenuID before);
void DeleteMenu(MenuID id);
MenuRef GetMenuHandle(MenuID id);

OSStatus CopyMenuTitleAsCFString(MenuRef menu, CFStringRef* title);
OSStatus SetMenuTitleWithCFString(MenuRef menu, CFStringRef title);

// The room asked for the menu; 0 until set. A menu always grows to hold its items.
int16_t GetMenuWidth(MenuRef menu);
int16_t GetMenuHeight(MenuRef menu);
void SetMenuWidth(MenuRef menu, int16_t width);
void SetMenuHeight(MenuRef menu, int16_t height);

// --- Items ---------------------------------------------------------------------------------------

using MenuItemAttributes = uint32_t;
enum : MenuItemAttributes {
  kMenuItemAttrDisabled = 0x1,
  kMenuItemAttrSeparator = 0x40,
  kMenuItemAttrIgnoreMeta = 0x100,  // Changes nothing: every text is taken literally.
  kMenuItemAttrUseVirtualKey = 0x1000,
};

MenuItemIndex CountMenuItems(MenuRef menu);

// `after` is 0 for the top; anything past the last item appends. `text` may be null.
OSStatus InsertMenuItemTextWithCFString(MenuRef menu, CFStringRef text, MenuItemIndex after,
                                        MenuItemAttributes attributes, MenuCommand command);
void DeleteMenuItem(MenuRef menu, MenuItemIndex item);

// Finds the first item with the command in `menu` and its submenus, or with a null `menu` in any
// inserted menu. Either output may be null.
OSStatus GetIndMenuItemWithCommandID(MenuRef menu, MenuCommand command, MenuRef* foundMenu,
                                     MenuItemIndex* foundItem);
OSStatus GetMenuItemCommandID(MenuRef menu, MenuItemIndex item, MenuCommand* command);

// The id of the submenu that the item carries, or 0.
OSStatus GetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID* submenu);
OSStatus SetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID submenu);

OSStatus CopyMenuItemTextAsCFString(MenuRef menu, MenuItemIndex item, CFStringRef* text);
OSStatus SetMenuItemTextWithCFString(MenuRef menu, MenuItemIndex item, CFStringRef text);
OSStatus ChangeMenuItemAttributes(MenuRef menu, MenuItemIndex item, MenuItemAttributes set,
                                  MenuItemAttributes clear);

// An empty content takes the icon away.
OSStatus SetMenuItemIconHandle(MenuRef menu, MenuItemIndex item,
                               const ControlButtonContentInfo& content);

// Any mark is shown as a check mark.
constexpr int16_t noMark = 0;
constexpr int16_t checkMark = 18;
void GetItemMark(MenuRef menu, MenuItemIndex item, int16_t* mark);
void SetItemMark(MenuRef menu, MenuItemIndex item, int16_t mark);
void CheckMenuItem(MenuRef menu, MenuItemIndex item, bool checked);

// In these calls item 0 is the menu itself.
constexpr uint32_t kMenuItemDataEnabled = 64;
struct MenuItemDataRec {
  uint32_t whichData = kMenuItemDataEnabled;
  bool enabled = true;
};
OSStatus CopyMenuItemData(MenuRef menu, MenuItemIndex item, MenuItemDataRec* data);
OSStatus SetMenuItemData(MenuRef menu, MenuItemIndex item, const MenuItemDataRec* data);
void EnableMenuItem(MenuRef menu, MenuItemIndex item);
void DisableMenuItem(MenuRef menu, MenuItemIndex item);

// Enables the item that GetIndMenuItemWithCommandID finds.
void EnableMenuCommand(MenuRef menu, MenuCommand command);

// --- Shortcuts -----------------------------------------------------------------------------------

enum : uint8_t {
  kMenuNoModifiers = 0,  // That is, the command key alone.
  kMenuShiftModifier = 1,
  kMenuOptionModifier = 2,
  kMenuControlModifier = 4,
  kMenuNoCommandModifier = 8,
};

// An item has a character and a virtual key. The virtual key counts with
// kMenuItemAttrUseVirtualKey; otherwise the character does, unless it is 0.
OSStatus SetMenuItemCommandKey(MenuRef menu, MenuItemIndex item, bool isVirtualKey, uint16_t key);
OSStatus SetMenuItemModifiers(MenuRef menu, MenuItemIndex item, uint8_t modifiers);

// --- Showing -------------------------------------------------------------------------------------

// Shows the menu at a place on the screen and sends the command that is chosen. Answers the menu's
// id above the item's number, 16 bits each, or 0 for no choice.
int32_t PopUpMenuSelect(MenuRef menu, int16_t top, int16_t left);

// Shows the root menu across the top of the window's content, covering GetMBarHeight points of it.
// The window must have been shown. No other window has a menu bar.
OSStatus ShowMenuBarInWindow(WindowRef window);
int16_t GetMBarHeight();
