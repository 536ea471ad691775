#include "MenuHost.h"

#include <cstring>
#include <map>

#include "platform/carbon/Events.h"

namespace {

constexpr MenuID kFileMenu = 128;
constexpr MenuID kRecentMenu = 129;

const std::map<std::string, int16_t> kMenus = {
    {"host.menu.file", kFileMenu},
    {"host.menu.file/recent", kRecentMenu},
};

// "open" is asked for as a standard command, "save" by the general prefix and its path.
const std::map<std::string, uint32_t> kCommands = {
    {"host.cmd.open", 'open'},
    {"host.file/save", 'save'},
};

constexpr EventTypeSpec kCommandProcess[] = {{kEventClassCommand, kEventCommandProcess}};

void append(MenuRef menu, const char* text, MenuCommand command,
            MenuItemAttributes attributes = 0) {
  InsertMenuItemTextWithCFString(menu, makeCFString(text).get(), CountMenuItems(menu), attributes,
                                 command);
}

std::string fourCharacters(uint32_t code) {
  return {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
}

OSStatus hear(EventHandlerCallRef, EventRef event, void* host) {
  HICommand command;
  GetEventParameter(event, kEventParamDirectObject, typeHICommand, command);
  static_cast<MenuHost*>(host)->heard.push_back(fourCharacters(command.commandID));
  return noErr;
}

}  // namespace

int16_t MenuHost::lookupMenu(const char* name, void*) {
  const auto found = kMenus.find(name);
  return found == kMenus.end() ? 0 : found->second;
}

uint32_t MenuHost::lookupCommand(const char* name, void*) {
  const auto found = kCommands.find(name);
  return found == kCommands.end() ? 0 : found->second;
}

void MenuHost::open() {
  CreateNewMenu(kFileMenu, kMenuAttrCondenseSeparators, file.out());
  SetMenuTitleWithCFString(file.get(), makeCFString("File").get());
  InsertMenu(file.get(), 0);
  append(file.get(), "Open", 'open');
  append(file.get(), "Recent", 'rcnt');
  append(file.get(), "Save", 'save');
  SetMenuItemCommandKey(file.get(), 1, false, u'O');

  CreateNewMenu(kRecentMenu, 0, recent.out());
  InsertMenu(recent.get(), kInsertHierarchicalMenu);
  SetMenuItemHierarchicalID(file.get(), 2, kRecentMenu);
  append(recent.get(), "Last", 'last');

  InstallEventHandler(GetApplicationEventTarget(), hear, kCommandProcess, this, nullptr);

  const QDRect content{60, 60, 360, 460};
  CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &content, &window);
  ShowWindow(window);
}

void MenuHost::close() {
  DisposeWindow(window);
  DeleteMenu(kRecentMenu);
  DeleteMenu(kFileMenu);
}
