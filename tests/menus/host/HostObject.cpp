#include "HostObject.h"

#include <stdexcept>
#include <utility>

#include "platform/carbon/Menus.h"
#include "platform/carbon/testing/Robot.h"

using namespace KtCore;

namespace {

enum Method { kTitles = 1, kItems, kOpenMenu, kKey, kHeard, kDeleteItem };

String titleOf(MenuRef menu) {
  CFRef<CFStringRef> title;
  CopyMenuTitleAsCFString(menu, title.out());
  return String(title ? title.get()->utf8() : std::string());
}

String textOf(MenuRef menu, MenuItemIndex item) {
  CFRef<CFStringRef> text;
  CopyMenuItemTextAsCFString(menu, item, text.out());
  return String(text ? text.get()->utf8() : std::string());
}

// The menus that the items of `menu` carry.
std::vector<MenuRef> carried(MenuRef menu) {
  std::vector<MenuRef> menus;
  for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
    MenuID id = 0;
    if (GetMenuItemHierarchicalID(menu, item, &id) == noErr && GetMenuHandle(id)) {
      menus.push_back(GetMenuHandle(id));
    }
  }
  return menus;
}

Array titles() {
  const CFRef root(AcquireRootMenu());
  Array titles;
  for (MenuRef menu : carried(root.get())) titles.push(titleOf(menu));
  return titles;
}

// A submenu is named by the text of its item.
MenuRef findMenu(String path) {
  const CFRef root(AcquireRootMenu());
  const String first = path.split("/");
  MenuRef found = nullptr;
  for (MenuRef menu : carried(root.get())) {
    if (titleOf(menu) == first) found = menu;
  }
  while (found && !path.empty()) {
    const String name = path.split("/");
    MenuRef inner = nullptr;
    for (MenuItemIndex item = 1; item <= CountMenuItems(found); ++item) {
      MenuID id = 0;
      if (textOf(found, item) == name && GetMenuItemHierarchicalID(found, item, &id) == noErr) {
        inner = GetMenuHandle(id);
      }
    }
    found = inner;
  }
  if (!found) throw std::logic_error("there is no such menu");
  return found;
}

Array items(const String& path) {
  const MenuRef menu = findMenu(path);
  Array items;
  for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
    MenuItemDataRec data;
    CopyMenuItemData(menu, item, &data);
    MenuID submenu = 0;
    GetMenuItemHierarchicalID(menu, item, &submenu);
    int16_t mark = noMark;
    GetItemMark(menu, item, &mark);

    String shown = textOf(menu, item);
    if (shown.empty() && GetMenuHandle(submenu)) shown = titleOf(GetMenuHandle(submenu));
    if (shown.empty()) shown = "-";  // which separators are, and no item of the tests
    if (mark != noMark) shown = "v " + shown;
    if (!data.enabled) shown += " *";
    items.push(shown);
  }
  return items;
}

}  // namespace

HostObject::HostObject(WindowRef window, std::vector<std::string>& heard)
    : LiveObject("Host"), window_(window), heard_(heard) {
  static LivePropertyManager members;
  members.registerProperty("titles", kTitles, MemberKind::kMethod);
  members.registerProperty("items", kItems, MemberKind::kMethod);
  members.registerProperty("openMenu", kOpenMenu, MemberKind::kMethod);
  members.registerProperty("key", kKey, MemberKind::kMethod);
  members.registerProperty("heard", kHeard, MemberKind::kMethod);
  members.registerProperty("deleteItem", kDeleteItem, MemberKind::kMethod);
  setPropertyManager(&members);
}

Code HostObject::call(int32_t id, const Array& args, Variant& result, Error*) {
  try {
    switch (id) {
      case kTitles: result = titles(); break;
      case kItems: result = items(args[0].getString()); break;
      case kOpenMenu:
        robot::click(window_, robot::menuTitleIn(window_, args[0].getString().utf8()));
        break;
      case kKey: robot::pressKey(window_, args[0].getString().utf8()); break;
      case kDeleteItem: DeleteMenuItem(findMenu(args[0].getString()), args[1].getInteger()); break;
      case kHeard: {
        Array heard;
        for (const std::string& command : std::exchange(heard_, {})) heard.push(String(command));
        result = heard;
        break;
      }
    }
    robot::settle();
    return kOk;
  } catch (const std::exception& failure) {
    throw Error(kGeneralError, failure.what());
  }
}
