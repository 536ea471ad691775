// The host's own menus and commands, and the names that it knows them by.

#include "ui/elements/menus/MenuElement.h"
#include "ui/mac/containers/menus/MacOS_MenuWidget.h"
#include "ui/mac/containers/support/HostCallbacks.h"

namespace Wexel {
namespace {

// A host may name these commands by the command prefix and the name alone.
constexpr struct {
  const char* path;
  const char* name;
} kStandardCommands[] = {
    {"file/new", "new"},
    {"file/open", "open"},
    {"file/close", "close"},
    {"file/save", "save"},
    {"file/saveAs", "saveAs"},
    {"file/saveCopyAs", "saveCopyAs"},
    {"file/revert", "revert"},
    {"file/print", "print"},
    {"file/pageSetup", "pageSetup"},
    {"file/quit", "quit"},
    {"edit/undo", "undo"},
    {"edit/redo", "redo"},
    {"edit/cut", "cut"},
    {"edit/copy", "copy"},
    {"edit/paste", "paste"},
    {"edit/clear", "clear"},
    {"edit/selectAll", "selectAll"},
    {"help/help", "help"},
    {"help/about", "about"},
    {"tools/preferences", "preferences"},
    {"tools/allToFront", "allToFront"},
};

}  // namespace

// An empty prefix matches every id, so the menu prefix counts only behind a command prefix.
String MacOS_MenuWidget::translateId(const String& hostID) {
  const String& commandPrefix = MenuElement::getCommandPrefix();
  if (hostID.startsWith(commandPrefix)) {
    const String name = hostID.substr(commandPrefix.length());
    for (const auto& [path, standardName] : kStandardCommands) {
      if (name == standardName) return path;
    }
    return name;
  }
  const String& menuPrefix = MenuElement::getMenuPrefix();
  return hostID.startsWith(menuPrefix) ? hostID.substr(menuPrefix.length()) : hostID;
}

std::optional<UIWidgetMenu::HostItem> MacOS_MenuWidget::findItem(const String& path) {
  String name;
  MenuCommand command = 0;
  if (findHostCommand(path, name, command)) return HostItem{name, MenuKind::kCommand};

  MenuID id = 0;
  MenuKind kind = MenuKind::kMenu;
  if (findHostMenu(String(path.utf8()), name, id, kind)) return HostItem{name, kind};
  return std::nullopt;
}

std::unique_ptr<UIWidget> MacOS_MenuWidget::createItemWidget(ElementBase& element,
                                                             const String& id) {
  auto* menu = dynamic_cast<MenuElement*>(&element);
  UIWidgetMenu* bar = getMenuBar();
  if (!menu || !bar) return nullptr;
  try {
    const auto item = bar->findItem(id);
    return item ? std::make_unique<MacOS_MenuWidget>(*menu, item->name) : nullptr;
  } catch (const RuntimeError&) {
    return nullptr;
  }
}

bool MacOS_MenuWidget::isInMenu(const String& path) {
  const std::optional<Place> place = locateItem();
  String name;
  MenuID id = 0;
  MenuKind kind = MenuKind::kMenu;
  return place && findHostMenu(path, name, id, kind) && GetMenuID(place->menu) == id;
}

bool MacOS_MenuWidget::findHostMenu(const String& path, String& hostName, MenuID& id,
                                    MenuKind& kind) {
  const HostCallbacks& host = MacOS_getHostCallbacks();
  if (!host.lookupMenu) return false;
  hostName = MenuElement::getIdPrefix() + path;
  id = host.lookupMenu(hostName.utf8().c_str(), host.userData);
  if (id == 0) {
    hostName = MenuElement::getMenuPrefix() + path;
    id = host.lookupMenu(hostName.utf8().c_str(), host.userData);
  }
  if (id != 0 && !GetMenuHandle(id)) id = 0;
  kind = findMenuBarIndex(id) > 0 ? MenuKind::kMenu : MenuKind::kSubmenu;
  return id != 0;
}

bool MacOS_MenuWidget::findHostCommand(const String& path, String& hostName, MenuCommand& command) {
  const HostCallbacks& host = MacOS_getHostCallbacks();
  if (!host.lookupCommand) return false;
  hostName = MenuElement::getIdPrefix() + path;
  command = host.lookupCommand(hostName.utf8().c_str(), host.userData);
  for (const auto& [standardPath, name] : kStandardCommands) {
    if (command != 0 || path != standardPath) continue;
    hostName = MenuElement::getCommandPrefix() + name;
    command = host.lookupCommand(hostName.utf8().c_str(), host.userData);
  }

  MenuRef holder = nullptr;
  if (command != 0 && (GetIndMenuItemWithCommandID(nullptr, command, &holder, nullptr) != noErr ||
                       !IsValidMenu(holder))) {
    command = 0;
  }
  return command != 0;
}

int32_t MacOS_MenuWidget::findMenuBarIndex(MenuID id) {
  if (id == 0) return 0;
  const CFRef root(AcquireRootMenu());
  for (MenuItemIndex index = 1;; ++index) {
    MenuID carried = 0;
    if (GetMenuItemHierarchicalID(root.get(), index, &carried) != noErr) return 0;
    if (carried == id) return index;
  }
}

}  // namespace Wexel
